-- TS_Servicios_PuestaV_Automatica()
-- The automatic putting on sale, run at once. For every model whose
-- automatic sale is on and whose process has begun, each service day of its
-- range after the last one processed on which the model runs (its calendar
-- and validity) and has no service yet becomes a service on sale, marked as
-- put on sale automatically, with the model's fixed seats and closed
-- sections; the range's end becomes the last day processed. Only a session
-- whose user holds the planning right "Correr Proceso Puesta Automática"
-- may run it.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Planificacion' AS "@SubSistemaDerecho", 'Correr Proceso Puesta Automática' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 'No tiene permiso para correr el proceso de puesta a la venta automática' AS "@raiserror" WHERE NOT @TieneDerecho;
SELECT @UsuarioSesion AS "@Alta", @UsuarioSesion AS "@Historia",
       NULL AS "@Codigo", 2 AS "@Marca", date(getdate()) AS "@Hoy";
CREATE TEMP TABLE IF NOT EXISTS PuestaAutomaticaTmp (Empresa TEXT, Modelo TEXT, Desde DATE, Hasta DATE);
DELETE FROM PuestaAutomaticaTmp;
INSERT INTO PuestaAutomaticaTmp (Empresa, Modelo, Desde, Hasta)
SELECT v.Empresa, v.Modelo,
       max(date(v.FechaServicioDesde), coalesce(date(v.FechaControlProceso, '+1 day'), date(v.FechaServicioDesde))),
       date(v.FechaServicioHasta)
  FROM ModelosPVAutomatica v
  JOIN Modelos m ON m.Empresa = v.Empresa AND m.Modelo = v.Modelo
 WHERE v.PuestaAutomatica = 1 AND date(v.FechaProcesoDesde) <= @Hoy AND m.Anulado = 0
   AND v.FechaServicioDesde IS NOT NULL AND v.FechaServicioHasta IS NOT NULL;
DELETE FROM ModelosSimulacion WHERE Activa = 2;
WITH RECURSIVE Dias(Empresa, Modelo, Dia, Hasta) AS (
    SELECT Empresa, Modelo, Desde, Hasta FROM PuestaAutomaticaTmp WHERE Desde <= Hasta
    UNION ALL
    SELECT Empresa, Modelo, date(Dia, '+1 day'), Hasta FROM Dias WHERE Dia < Hasta
)
INSERT OR IGNORE INTO ModelosSimulacion (Empresa, Modelo, Fecha, Activa, AltaFecha)
SELECT m.Empresa, m.Modelo, d.Dia || ' ' || m.Hora || ':00', 2, getdate()
  FROM Dias d
  JOIN Modelos m ON m.Empresa = d.Empresa AND m.Modelo = d.Modelo
  JOIN ModelosPeriodosMeses p ON p.Empresa = m.Empresa AND p.Modelo = m.Modelo
                             AND p.Anio = CAST(substr(d.Dia, 1, 4) AS INT) AND p.Mes = CAST(substr(d.Dia, 6, 2) AS INT)
 WHERE d.Dia BETWEEN date(m.VigenciaDesde) AND date(m.VigenciaHasta)
   AND m.Estado = 'AC' AND m.Hora GLOB '[0-2][0-9]:[0-5][0-9]'
   AND substr(p.Dias, CAST(substr(d.Dia, 9, 2) AS INT), 1) = '1'
   AND NOT EXISTS (SELECT 1 FROM Servicios x WHERE x.Empresa = m.Empresa AND x.Servicio = m.Modelo AND date(x.Fecha) = d.Dia);
@include services/_common/Simulacion_Crear.sql;
UPDATE Servicios SET PuestaAutomatica = 1
 WHERE ServicioId IN (SELECT ServicioId FROM ModelosSimulacion WHERE Activa = 2 AND ServicioId IS NOT NULL);
DELETE FROM ModelosSimulacion WHERE Activa = 2;
UPDATE ModelosPVAutomatica
   SET FechaControlProceso = (SELECT t.Hasta || ' 00:00:00' FROM PuestaAutomaticaTmp t
                               WHERE t.Empresa = ModelosPVAutomatica.Empresa AND t.Modelo = ModelosPVAutomatica.Modelo)
 WHERE EXISTS (SELECT 1 FROM PuestaAutomaticaTmp t
                WHERE t.Empresa = ModelosPVAutomatica.Empresa AND t.Modelo = ModelosPVAutomatica.Modelo AND t.Desde <= t.Hasta);
