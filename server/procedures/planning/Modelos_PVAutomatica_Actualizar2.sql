-- Modelos_PVAutomatica_Actualizar2(@Empresa, @Servicio, @PuestaAutomatica, @FechaProcesoDesde, @FechaServicioDesde, @FechaServicioHasta, @FechaControlProceso, @Usuario)
-- Stores the automatic sale settings of one model (dates 'mm/dd/yyyy hh:nn',
-- the last processed date may be empty), marks the model as put on sale
-- automatically or not, and keeps the settings in the model's history.
-- Enabling is refused for an annulled or pre-linked model, for one without
-- its return when the company does not allow it, and without a valid range.
-- A pair's two models go in one batch, so a refusal is raised: it undoes
-- the other model's settings too.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@M",
       CASE WHEN trim(coalesce(@PuestaAutomatica, '')) IN ('', '0') THEN 0 ELSE 1 END AS "@Habilitar",
       fecha(@FechaProcesoDesde) AS "@Proceso", fecha(@FechaServicioDesde) AS "@Desde",
       fecha(@FechaServicioHasta) AS "@Hasta", fecha(@FechaControlProceso) AS "@Control";
SELECT 'No existe el modelo ' || @M AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND Modelo = @M);
SELECT 'No se puede habilitar la puesta a la venta automática de un modelo anulado' AS "@raiserror"
 WHERE @Habilitar = 1 AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND Modelo = @M AND Anulado = 1);
SELECT 'Los modelos Pre-Vinculados no se pueden habilitar para la puesta a la venta automática' AS "@raiserror"
 WHERE @Habilitar = 1
   AND EXISTS (SELECT 1 FROM ModelosPreVinculaciones WHERE Empresa = @E AND @M IN (Modelo1, Modelo2));
SELECT 'La empresa ''' || @E
       || ''' no permite la configuración de Puestas Automáticas de Modelos sin viculación Ida/Vuelta' AS "@raiserror"
 WHERE @Habilitar = 1
   AND EXISTS (SELECT 1 FROM PlanificacionOpciones WHERE Empresa = @E AND PermiteIdaSinVuelta = 0)
   AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND Modelo = @M AND trim(coalesce(Vuelta, '')) = '');
SELECT 'Debe ingresar una fecha válida para el incio del proceso' AS "@raiserror"
 WHERE @Habilitar = 1 AND @Proceso IS NULL;
SELECT 'Debe ingresar una fecha válida para el inicio de la fecha del servicio' AS "@raiserror"
 WHERE @Habilitar = 1 AND @Desde IS NULL;
SELECT 'Debe ingresar una fecha válida para el fin de la fecha del servicio' AS "@raiserror"
 WHERE @Habilitar = 1 AND @Hasta IS NULL;
SELECT 'La fecha de inicio para servicios debe ser menor o igual que la fecha hasta' AS "@raiserror"
 WHERE @Habilitar = 1 AND @Desde > @Hasta;
INSERT INTO ModelosPVAutomatica (Empresa, Modelo, PuestaAutomatica, FechaProcesoDesde, FechaServicioDesde,
                                 FechaServicioHasta, FechaControlProceso, AltaUsuario, AltaFecha)
VALUES (@E, @M, @Habilitar, @Proceso, @Desde, @Hasta, @Control, @UsuarioSesion, getdate())
ON CONFLICT (Empresa, Modelo) DO UPDATE
   SET PuestaAutomatica = excluded.PuestaAutomatica, FechaProcesoDesde = excluded.FechaProcesoDesde,
       FechaServicioDesde = excluded.FechaServicioDesde, FechaServicioHasta = excluded.FechaServicioHasta,
       FechaControlProceso = excluded.FechaControlProceso, AltaUsuario = excluded.AltaUsuario,
       AltaFecha = excluded.AltaFecha;
UPDATE Modelos SET PVAutomatica = @Habilitar WHERE Empresa = @E AND Modelo = @M;
INSERT INTO ModelosPVAutomaticaHistorico (Empresa, Modelo, PuestaAutomatica, FechaProcesoDesde, FechaServicioDesde,
                                          FechaServicioHasta, FechaControlProceso, Usuario, Fecha)
VALUES (@E, @M, @Habilitar, @Proceso, @Desde, @Hasta, @Control, @UsuarioSesion, getdate());
SELECT 0 AS Error, '' AS Mensaje;
