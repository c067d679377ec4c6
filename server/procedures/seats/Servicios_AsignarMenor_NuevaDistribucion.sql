-- Servicios_AsignarMenor_NuevaDistribucion(@Empresa, @Servicio, @Fecha, @EmpresaDistribucion, @Distribucion)
-- The second side of the reseating: a dated service on another seat map
-- (its code in the first three characters of @Distribucion, of the company
-- of the combo text @EmpresaDistribucion), without passengers: the seat
-- rows, the journey's stops, the map's cells, the boarding times, the map's
-- key, its description and seats, and its classes in their order (order,
-- code, description, colour). A service or a seat map that does not exist
-- is an error.
SELECT ServicioId AS "@ServicioId", Recorrido AS "@RecorridoTablero", Fecha AS "@SalidaTablero" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror" WHERE @ServicioId IS NULL;
SELECT codigo(@EmpresaDistribucion) AS "@EmpresaTablero",
       CAST(substr(trim(coalesce(@Distribucion, '')), 1, 3) AS INT) AS "@DistribucionTablero",
       NULL AS "@ServicioButacas", NULL AS "@ServicioClases";
SELECT 'No se pudo recuperar el plano de la Unidad' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @EmpresaTablero AND Distribucion = @DistribucionTablero);
@include seats/_common/Tablero_Butacas.sql;
@include seats/_common/Tablero_Paradas.sql;
@include seats/_common/Tablero_Celdas.sql;
@include seats/_common/Tablero_Embarques.sql;
SELECT @EmpresaTablero AS "Empresa::char(3)", @DistribucionTablero AS "Distribucion::int";
SELECT d.Descripcion AS "Descripcion::varchar(50)",
       (SELECT count(*) FROM DistribucionesButacas b WHERE b.Empresa = d.Empresa AND b.Distribucion = d.Distribucion
           AND trim(b.Texto) <> '' AND trim(b.Texto) NOT GLOB '*[^0-9]*') AS "Asientos::int"
  FROM Distribuciones d WHERE d.Empresa = @EmpresaTablero AND d.Distribucion = @DistribucionTablero;
SELECT dc.Orden AS "HD_Orden::int", c.Calidad AS "Calidad::char(3)", c.Descripcion AS "Descripcion::varchar(40)",
       c.Color AS "HD_Color::int"
  FROM DistribucionesCalidades dc
  JOIN Calidades c ON c.Calidad = dc.Calidad
 WHERE dc.Empresa = @EmpresaTablero AND dc.Distribucion = @DistribucionTablero
 ORDER BY dc.Orden;
