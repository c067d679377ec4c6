-- Recorrido_EnCurso(@Empresa, @Recorrido)
-- "1" when a service not deleted runs the journey from today on.
SELECT codigo(@Recorrido) AS "@C";
SELECT CASE WHEN EXISTS (SELECT 1 FROM Servicios
                          WHERE @C <> '' AND Recorrido = CAST(@C AS INT) AND Estado <> 'SE'
                            AND coalesce(Llegada, Fecha) >= datetime(getdate(), 'start of day'))
            THEN '1' ELSE '0' END AS "EnCurso::char(1)";
