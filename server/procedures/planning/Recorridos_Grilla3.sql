-- Recorridos_Grilla3(@Empresa, @Punto1, @Punto2, @Punto3, @Punto4, @Inactivos)
-- The company's journeys, active ("0") or inactive ("1"), that pass through
-- every stop given (empty points ask nothing). Column 4 is the distance in
-- whole kilometres. The session keeps what was found for the report of the
-- search (Recorridos_Reporte2).
SELECT codigo(@Empresa) AS "@E";
@include planning/_common/RecorridosBusquedaTmp.sql;
DELETE FROM RecorridosBusquedaTmp;
INSERT INTO RecorridosBusquedaTmp (Empresa, Recorrido)
SELECT @E, r.Recorrido
  FROM Recorridos r
  JOIN RecorridosEmpresas e ON e.Recorrido = r.Recorrido AND e.Empresa = @E
  LEFT JOIN RecorridosDatos d ON d.Recorrido = r.Recorrido
 WHERE coalesce(d.Inactivo, 0) = CASE WHEN trim(coalesce(@Inactivos, '')) = '1' THEN 1 ELSE 0 END
   AND (trim(coalesce(@Punto1, '')) = '' OR EXISTS (SELECT 1 FROM RecorridosParadas p WHERE p.Recorrido = r.Recorrido
                                                    AND p.Parada = CAST(trim(@Punto1) AS INT)))
   AND (trim(coalesce(@Punto2, '')) = '' OR EXISTS (SELECT 1 FROM RecorridosParadas p WHERE p.Recorrido = r.Recorrido
                                                    AND p.Parada = CAST(trim(@Punto2) AS INT)))
   AND (trim(coalesce(@Punto3, '')) = '' OR EXISTS (SELECT 1 FROM RecorridosParadas p WHERE p.Recorrido = r.Recorrido
                                                    AND p.Parada = CAST(trim(@Punto3) AS INT)))
   AND (trim(coalesce(@Punto4, '')) = '' OR EXISTS (SELECT 1 FROM RecorridosParadas p WHERE p.Recorrido = r.Recorrido
                                                    AND p.Parada = CAST(trim(@Punto4) AS INT)));
SELECT printf('%03d', r.Recorrido) AS "Codigo::char(3)",
       coalesce(d.Ruta, '') AS "Ruta::char(2)",
       r.Descripcion AS "Descripcion",
       CAST(round(coalesce(d.Distancia, (SELECT max(h.Kms) FROM RecorridosHorarios h WHERE h.Recorrido = r.Recorrido), 0))
            AS INT) AS "Kms::int",
       coalesce(d.Comentario, '') AS "Comentario::varchar(50)",
       coalesce(d.InactivoComentario, '') AS "Inactiv. Comentario::varchar(30)"
  FROM RecorridosBusquedaTmp t
  JOIN Recorridos r ON r.Recorrido = t.Recorrido
  LEFT JOIN RecorridosDatos d ON d.Recorrido = r.Recorrido
 ORDER BY r.Recorrido;
