-- Servicios_Butacas_Estados2(@Empresa, @Servicio, @Fecha)
-- Fills the session's seat-state table of a dated service: one row per seat of
-- its seat map (priority, stock) and one per sold or reserved stretch.
@include seats/_common/ButacasEstadosTmp.sql;
SELECT ServicioId AS "@ServicioId", Distribucion AS "@Distribucion"
  FROM Servicios WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Fecha);
DELETE FROM ButacasEstadosTmp WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Fecha);
INSERT INTO ButacasEstadosTmp (Empresa, Servicio, Fecha, Butaca, Tipo, Prioridad, Stock)
SELECT @Empresa, @Servicio, fecha(@Fecha), CAST(d.Texto AS INTEGER), 'B', coalesce(s.Prioridad, 0),
       CASE WHEN s.AgenciaStock IS NULL THEN 'N' ELSE 'S' END
  FROM DistribucionesButacas d
  LEFT JOIN ServiciosButacas s ON s.ServicioId = @ServicioId AND s.Butaca = CAST(d.Texto AS INTEGER)
 WHERE d.Empresa = @Empresa AND d.Distribucion = @Distribucion AND trim(d.Texto) GLOB '[0-9]*'
   AND NOT trim(d.Texto) GLOB '*[^0-9]*';
INSERT INTO ButacasEstadosTmp (Empresa, Servicio, Fecha, Butaca, Tipo, OrdenDesde, OrdenHasta)
SELECT @Empresa, @Servicio, fecha(@Fecha), Butaca, Estado, OrdenDesde, OrdenHasta
  FROM ServiciosButacasTramos WHERE ServicioId = @ServicioId;
