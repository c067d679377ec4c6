-- Conceptos_Tipos_ABM(@Operacion, @Id, @Empresa, @Descripcion, @Desde, @Hasta, @PorKilometros, @PorHoras, @Usuario)
-- Adds ('A') or modifies ('M') a concept type. Answers no row when it saved,
-- and one row Error, Descripcion when it refused: Error 2 faults the first
-- day of validity, 3 the last, 1 anything else. Only a user holding the
-- right over the concept types may write; a type in use keeps its company
-- and its valuation; a company holds one active type of a name.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", CAST(trim(coalesce(@Id, '')) AS INT) AS "@T",
       codigo(@Empresa) AS "@E", coalesce(@Descripcion, '') AS "@D",
       fecha(@Desde) AS "@VD", fecha(@Hasta) AS "@VH",
       CASE WHEN trim(coalesce(@PorKilometros, '')) = '1' THEN 1 ELSE 0 END AS "@K",
       CASE WHEN trim(coalesce(@PorHoras, '')) = '1' THEN 1 ELSE 0 END AS "@H";
SELECT @UsuarioSesion AS "@U", 'Tipos de Conceptos' AS "@Derecho";
@include seats/_common/Usuario_Derecho.sql;
SELECT (SELECT Empresa FROM Conceptos_Tipos WHERE ConceptoTipoID = @T) AS "@EmpresaAnterior",
       (SELECT PorKilometros FROM Conceptos_Tipos WHERE ConceptoTipoID = @T) AS "@KAnterior",
       (SELECT PorHoras FROM Conceptos_Tipos WHERE ConceptoTipoID = @T) AS "@HAnterior",
       (SELECT Anulado FROM Conceptos_Tipos WHERE ConceptoTipoID = @T) AS "@AnuladoAnterior",
       CASE WHEN EXISTS (SELECT 1 FROM Conceptos_Plantillas_Items WHERE ConceptoTipoID = @T)
              OR EXISTS (SELECT 1 FROM Conceptos_Servicios_Personal WHERE ConceptoTipoID = @T) THEN 1 ELSE 0 END AS "@EnUso";
WITH Chequeos (Orden, Error, Descripcion, Falla) AS (VALUES
    (1, 1, 'No tiene permiso para modificar los Tipos de Conceptos', @Permitido = 0),
    (2, 1, 'Operación desconocida', @Op NOT IN ('A', 'M')),
    (3, 1, 'No existe el Tipo de Concepto', @Op = 'M' AND @EmpresaAnterior IS NULL),
    (4, 1, 'El Tipo de concepto se encuentra Anulado.', @Op = 'M' AND @AnuladoAnterior = 1),
    (5, 1, 'Debe ingresar una Empresa para el Tipo de Concepto', NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E)),
    (6, 1, 'Debe ingresar una descripción para el Tipo de Concepto', trim(@D) = ''),
    (7, 2, 'Debe ingresar Vigencia Desde', @VD IS NULL AND @VH IS NOT NULL),
    (8, 3, 'Debe ingresar Vigencia Hasta', @VH IS NULL AND @VD IS NOT NULL),
    (9, 3, 'Vigencia Desde no puede ser mayor a Vigencia Hasta', @VD > @VH),
    (10, 1, 'Debe indicar el Tipo de Valor', @K = 0 AND @H = 0),
    (11, 1, 'El Tipo de Concepto está en uso: no puede cambiar su empresa ni su tipo de valor',
        @Op = 'M' AND @EnUso = 1 AND (@E <> @EmpresaAnterior OR @K <> @KAnterior OR @H <> @HAnterior)),
    (12, 1, 'Ya existe un Tipo de Concepto con la descripción ''' || trim(@D) || ''' en la empresa ' || @E,
        EXISTS (SELECT 1 FROM Conceptos_Tipos x WHERE x.Empresa = @E AND x.Anulado = 0 AND x.ConceptoTipoID <> coalesce(@T, 0)
                                                 AND upper(trim(x.Descripcion)) = upper(trim(@D)))))
SELECT Error AS "@Err", Descripcion AS "@Msg" FROM Chequeos WHERE Falla ORDER BY Orden LIMIT 1;
SELECT @Err AS "Error::int", @Msg AS "Descripcion::varchar(200)" WHERE @Err IS NOT NULL;
SELECT @Err AS "@return" WHERE @Err IS NOT NULL;
INSERT INTO Conceptos_Tipos (Empresa, Descripcion, VigenciaDesde, VigenciaHasta, PorKilometros, PorHoras, AltaUsuario, AltaFecha)
SELECT @E, @D, @VD, @VH, @K, @H, @U, getdate() WHERE @Op = 'A';
UPDATE Conceptos_Tipos
   SET Empresa = @E, Descripcion = @D, VigenciaDesde = @VD, VigenciaHasta = @VH, PorKilometros = @K, PorHoras = @H,
       ModUsuario = @U, ModFecha = getdate()
 WHERE @Op = 'M' AND ConceptoTipoID = @T;
