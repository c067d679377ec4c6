-- Personal_Servicios_Conceptos_Insert_V30(@PersonalId, @ServicioId, @ConceptoTipoID, @ValorKms, @ValorHs, @PlantillaId, @UsuarioId)
-- Gives one crew member a concept on a service, or replaces the values of
-- the one held. Only a user holding the right to assign concepts may write;
-- the person must be in the service's crew, the type of the service's
-- company, the template (0: none) of that company and holding the type, the
-- values not negative and, without the right over the templates, a
-- template's own.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Asignar Conceptos a Servicios' AS "@Derecho", 'asignar Conceptos a Servicios' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
SELECT CAST(trim(coalesce(@PersonalId, '')) AS INT) AS "@L", CAST(trim(coalesce(@ServicioId, '')) AS INT) AS "@S",
       CAST(trim(coalesce(@ConceptoTipoID, '')) AS INT) AS "@T",
       CAST(trim(coalesce(@ValorKms, '')) AS REAL) AS "@K", CAST(trim(coalesce(@ValorHs, '')) AS REAL) AS "@H",
       nullif(CAST(trim(coalesce(@PlantillaId, '')) AS INT), 0) AS "@P",
       @UsuarioSesion AS "@U";
SELECT CASE WHEN Chofer1 = @L THEN 'C1' WHEN Chofer2 = @L THEN 'C2' WHEN Azafata = @L THEN 'AZ' END AS "@Rol",
       CASE WHEN Chofer1 = @L THEN coalesce(EmpresaChofer1, Empresa) WHEN Chofer2 = @L THEN coalesce(EmpresaChofer2, Empresa)
            ELSE coalesce(EmpresaAzafata, Empresa) END AS "@EP",
       Empresa AS "@ES", Fecha AS "@F"
  FROM Servicios WHERE ServicioId = @S;
SELECT 'La persona no es parte de la tripulación del servicio' AS "@raiserror" WHERE @Rol IS NULL;
SELECT 'El Tipo de Concepto no existe o no es de la empresa del servicio' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Conceptos_Tipos WHERE ConceptoTipoID = @T AND Empresa = @ES);
SELECT 'La Plantilla de Conceptos no existe o no es de la empresa del servicio' AS "@raiserror"
 WHERE @P IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Conceptos_Plantillas WHERE Id = @P AND Empresa = @ES);
SELECT 'Los valores no pueden ser negativos' AS "@raiserror" WHERE @K < 0 OR @H < 0;
@include staffpay/_common/ValoresPlantilla.sql;
INSERT INTO Conceptos_Servicios_Personal (ServicioId, Rol, Empresa, Legajo, ConceptoTipoID, ValorKms, ValorHs, PlantillaId, Usuario, Fecha)
VALUES (@S, @Rol, @EP, @L, @T, @K, @H, @P, @U, getdate())
ON CONFLICT (ServicioId, Rol, Legajo, ConceptoTipoID) DO UPDATE
   SET ValorKms = excluded.ValorKms, ValorHs = excluded.ValorHs, PlantillaId = excluded.PlantillaId,
       Usuario = excluded.Usuario, Fecha = excluded.Fecha;
