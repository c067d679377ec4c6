-- The active journeys of company @E that run exactly the stops of @Lista
-- (codes separated by commas, in order): their route in the planners'
-- catalogue and the journey code.
SELECT d.Ruta AS "Ruta::varchar(3)", printf('%03d', d.Recorrido) AS "Codigo::varchar(3)"
  FROM RecorridosDatos d
 WHERE d.Empresa = @E AND d.Inactivo = 0
   AND (SELECT group_concat(Parada, ',') FROM (SELECT Parada FROM RecorridosParadas p
                                                WHERE p.Recorrido = d.Recorrido ORDER BY p.Orden)) = @Lista
 ORDER BY d.Ruta, d.Recorrido;
