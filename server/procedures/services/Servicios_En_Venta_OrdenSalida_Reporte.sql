-- Servicios_En_Venta_OrdenSalida_Reporte(@Conexion)
-- The services a search of the board wrote under its key, by company, day
-- and departure order number (services without one after the numbered, by time).
SELECT Empresa, EmpresaNombre, Codigo, Fecha, Hora, Salida, Origen, Destino, Llegada, Calidad, Estado,
       Total AS "Total::int", Libres AS "Libres::int", Interno, Chofer1, Chofer2, Linea, Plataforma, NroOrden
  FROM ServiciosReporteTablero
 WHERE Conexion = CAST(trim(coalesce(@Conexion, '')) AS INT)
 ORDER BY Empresa, date(FechaOrden), NroOrdenSalida IS NULL, NroOrdenSalida, FechaOrden, Codigo;
