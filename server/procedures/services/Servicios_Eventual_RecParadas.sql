-- Servicios_Eventual_RecParadas(@Empresa)
-- The company's active journeys that run exactly the stops of the session's
-- temporary route, in its order: route and journey codes.
CREATE TEMP TABLE IF NOT EXISTS ServiciosEventualRutaTmp (Orden INT NOT NULL, Parada INT NOT NULL,
                                                          Distancia REAL NOT NULL DEFAULT 0, Tiempo INT NOT NULL DEFAULT 0);
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0 THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1)
            ELSE trim(coalesce(@Empresa, '')) END AS "@E";
SELECT (SELECT group_concat(Parada, ',') FROM (SELECT Parada FROM ServiciosEventualRutaTmp ORDER BY Orden)) AS "@Lista";
SELECT d.Ruta AS "Ruta::varchar(3)", printf('%03d', d.Recorrido) AS "Codigo::varchar(3)"
  FROM RecorridosDatos d
 WHERE d.Empresa = @E AND d.Inactivo = 0
   AND (SELECT group_concat(Parada, ',') FROM (SELECT Parada FROM RecorridosParadas p
                                                WHERE p.Recorrido = d.Recorrido ORDER BY p.Orden)) = @Lista
 ORDER BY d.Ruta, d.Recorrido;
