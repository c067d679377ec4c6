-- Servicios_En_Venta_Reporte(@Conexion)
-- The services a search of the board wrote under its key, for the printed
-- listing: by company, departure and code.
SELECT Empresa, EmpresaNombre, Codigo, Fecha, Hora, Salida, Origen, Destino, Llegada, Calidad, Estado,
       Total AS "Total::int", Libres AS "Libres::int", Interno, Chofer1, Chofer2, Linea, Plataforma, NroOrden
  FROM ServiciosReporteTablero
 WHERE Conexion = CAST(trim(coalesce(@Conexion, '')) AS INT)
 ORDER BY Empresa, FechaOrden, Codigo;
