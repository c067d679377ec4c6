-- ConceptosAsignacionRapida_Grabar(@Usuario, @ConductorId, @IdTemporales)
-- Gives the driver every staged concept on every staged service, in the
-- driver's role on each. Refused whole when the session's user lacks the
-- rights, nothing is staged, the driver is not a driver of every staged
-- service, or a check of the batch fails (a service holding a concept, a
-- concept not valid on a service's date). The user written is the session's.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/DerechoAsignacionRapida.sql;
@include staffpay/_common/LoteAsignacionRapida.sql;
SELECT CAST(trim(coalesce(@ConductorId, '')) AS INT) AS "@L",
       @UsuarioSesion AS "@U";
SELECT 'No hay servicios o conceptos para asignar' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM AsignacionRapida_Servicios_TMP WHERE Lote = @Lote)
    OR NOT EXISTS (SELECT 1 FROM AsignacionRapida_Tipos_TMP WHERE Lote = @Lote);
SELECT 'El conductor no es conductor del servicio ' || s.Servicio || ' del ' || strftime('%d/%m/%Y %H:%M', s.Fecha) AS "@raiserror"
  FROM AsignacionRapida_Servicios_TMP x JOIN Servicios s ON s.ServicioId = x.ServicioId
 WHERE x.Lote = @Lote AND @L NOT IN (coalesce(s.Chofer1, -1), coalesce(s.Chofer2, -1)) LIMIT 1;
SELECT 'El servicio ' || s.Servicio || ' del ' || strftime('%d/%m/%Y %H:%M', s.Fecha) || ' ya tiene alguno de los conceptos' AS "@raiserror"
  FROM AsignacionRapida_Servicios_TMP x JOIN Servicios s ON s.ServicioId = x.ServicioId
 WHERE x.Lote = @Lote
   AND EXISTS (SELECT 1 FROM Conceptos_Servicios_Personal c JOIN AsignacionRapida_Tipos_TMP t
                   ON t.Lote = @Lote AND t.ConceptoTipoID = c.ConceptoTipoID
                WHERE c.ServicioId = s.ServicioId AND c.Legajo = @L)
 LIMIT 1;
SELECT 'Algún concepto no es válido en la fecha del servicio ' || s.Servicio || ' del ' || strftime('%d/%m/%Y %H:%M', s.Fecha) AS "@raiserror"
  FROM AsignacionRapida_Servicios_TMP x JOIN Servicios s ON s.ServicioId = x.ServicioId
 WHERE x.Lote = @Lote
   AND EXISTS (SELECT 1 FROM AsignacionRapida_Tipos_TMP t JOIN Conceptos_Tipos ct ON ct.ConceptoTipoID = t.ConceptoTipoID
                WHERE t.Lote = @Lote
                  AND (ct.Empresa <> s.Empresa
                       OR (ct.VigenciaDesde IS NOT NULL
                           AND (s.Fecha < date(ct.VigenciaDesde) OR s.Fecha >= datetime(date(ct.VigenciaHasta), '+1 day')))))
 LIMIT 1;
INSERT INTO Conceptos_Servicios_Personal (ServicioId, Rol, Empresa, Legajo, ConceptoTipoID, ValorKms, ValorHs, PlantillaId, Usuario, Fecha)
SELECT s.ServicioId, CASE WHEN s.Chofer1 = @L THEN 'C1' ELSE 'C2' END,
       CASE WHEN s.Chofer1 = @L THEN coalesce(s.EmpresaChofer1, s.Empresa) ELSE coalesce(s.EmpresaChofer2, s.Empresa) END,
       @L, t.ConceptoTipoID, t.ValorKms, t.ValorHs, t.PlantillaId, @U, getdate()
  FROM AsignacionRapida_Servicios_TMP x JOIN Servicios s ON s.ServicioId = x.ServicioId
  JOIN AsignacionRapida_Tipos_TMP t ON t.Lote = @Lote
 WHERE x.Lote = @Lote;
