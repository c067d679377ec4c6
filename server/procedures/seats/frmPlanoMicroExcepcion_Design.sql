-- frmPlanoMicroExcepcion_Design(@EmpresaServicio, @Servicio, @FechaServicio, @EmpresaMicro, @Chasis)
-- The exception seat map of a dated service on a newly assigned bus, as five
-- result sets: the code of the service's seat map (PlanoMicro), its cells
-- with the service's classes, the code of the bus's seat map, its cells, and
-- the cells the exception starts from: the bus's cells, each seat proposed
-- the class the service gives its seat of that number (the bus map's own
-- class when the service has no such seat). A service that does not exist
-- is an error.
SELECT ServicioId AS "@ServicioId", Empresa AS "@EmpresaServ", Distribucion AS "@DistribucionServ" FROM Servicios
 WHERE Empresa = codigo(@EmpresaServicio) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@FechaServicio);
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror" WHERE @ServicioId IS NULL;
SELECT codigo(@EmpresaMicro) AS "@EmpresaBus";
SELECT Distribucion AS "@DistribucionBus" FROM Internos WHERE Empresa = @EmpresaBus AND Chasis = trim(coalesce(@Chasis, ''));
SELECT coalesce(CAST(@DistribucionServ AS TEXT), '') AS "PlanoMicro::varchar(10)";
SELECT @EmpresaServ AS "@EmpresaTablero", @DistribucionServ AS "@DistribucionTablero", @ServicioId AS "@ServicioClases";
@include seats/_common/Tablero_Celdas.sql;
SELECT coalesce(CAST(@DistribucionBus AS TEXT), '') AS "PlanoMicro::varchar(10)";
SELECT @EmpresaBus AS "@EmpresaTablero", @DistribucionBus AS "@DistribucionTablero", NULL AS "@ServicioClases";
@include seats/_common/Tablero_Celdas.sql;
WITH ClaseServicio AS (
    SELECT CAST(trim(b.Texto) AS INT) AS Butaca, coalesce(k.Calidad, b.Calidad) AS Calidad
      FROM DistribucionesButacas b
      LEFT JOIN ServiciosButacasCalidades k ON k.ServicioId = @ServicioId AND k.Butaca = CAST(trim(b.Texto) AS INT)
     WHERE b.Empresa = @EmpresaServ AND b.Distribucion = @DistribucionServ AND b.Color <> 255
       AND trim(b.Texto) <> '' AND trim(b.Texto) NOT GLOB '*[^0-9]*'
)
SELECT b.Piso, b.Fila, b.Columna, b.Texto,
       CAST(b.Color AS TEXT) AS "Color::varchar(10)",
       coalesce(CAST(c.Color AS TEXT), '') AS "ColorCalidad::varchar(10)",
       coalesce(p.Calidad, '') AS "Calidad::varchar(10)"
  FROM DistribucionesButacas b
  LEFT JOIN (SELECT x.Piso, x.Fila, x.Columna,
                    CASE WHEN x.Color = 255 THEN NULL
                         ELSE coalesce((SELECT s.Calidad FROM ClaseServicio s
                                         WHERE trim(x.Texto) <> '' AND trim(x.Texto) NOT GLOB '*[^0-9]*'
                                           AND s.Butaca = CAST(trim(x.Texto) AS INT)), x.Calidad) END AS Calidad
               FROM DistribucionesButacas x WHERE x.Empresa = @EmpresaBus AND x.Distribucion = @DistribucionBus) p
         ON p.Piso = b.Piso AND p.Fila = b.Fila AND p.Columna = b.Columna
  LEFT JOIN Calidades c ON c.Calidad = p.Calidad
 WHERE b.Empresa = @EmpresaBus AND b.Distribucion = @DistribucionBus
 ORDER BY b.Piso, b.Fila, b.Columna;
