-- Recorridos_InActivar(@Empresa, @Recorrido, @Comentario, @Estado)
-- Inactivates a journey with a comment (@Estado "1") or activates it again
-- ("0"). One row: Error (0 done) and Msg.
SELECT codigo(@Recorrido) AS "@C", trim(coalesce(@Estado, '')) AS "@Est";
SELECT CASE WHEN @C = '' OR NOT EXISTS (SELECT 1 FROM RecorridosDatos WHERE Recorrido = CAST(@C AS INT)) THEN 1
            WHEN @Est NOT IN ('0', '1') THEN 2
            WHEN EXISTS (SELECT 1 FROM RecorridosDatos WHERE Recorrido = CAST(@C AS INT) AND Inactivo = CAST(@Est AS INT))
            THEN 3 ELSE 0 END AS "@Err";
UPDATE RecorridosDatos
   SET Inactivo = CAST(@Est AS INT),
       InactivoComentario = CASE @Est WHEN '1' THEN substr(trim(coalesce(@Comentario, '')), 1, 30) ELSE '' END,
       ModifFecha = getdate()
 WHERE @Err = 0 AND Recorrido = CAST(@C AS INT);
SELECT @Err AS "Error::int",
       CASE @Err WHEN 1 THEN 'No existe el recorrido ' || @C WHEN 2 THEN 'Estado desconocido'
                 WHEN 3 THEN 'El recorrido ' || @C || ' ya está ' || CASE @Est WHEN '1' THEN 'inactivo' ELSE 'activo' END
                 ELSE '' END AS "Msg::varchar(100)";
