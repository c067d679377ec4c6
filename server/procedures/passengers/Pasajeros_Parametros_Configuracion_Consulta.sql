-- Pasajeros_Parametros_Configuracion_Consulta(@Empresa = NULL, @TipoServicio = NULL, @TipoOperacion = NULL)
-- A company's rules for the passengers' data of a kind of service and
-- operation, one row per field; without arguments, every company's
-- international sale rules ("Opcional" is the older name of "Obligatorio").
SELECT Campo AS "Campo::varchar(30)", Obligatorio AS "Obligatorio::varchar(1)", Obligatorio AS "Opcional::varchar(1)",
       Mayusculas AS "Mayusculas::varchar(1)", Formato AS "Formato::varchar(20)"
  FROM PasajerosParametros
 WHERE (@Empresa IS NULL OR Empresa = codigo(@Empresa))
   AND TipoServicio = coalesce(nullif(trim(@TipoServicio), ''), 'I') AND TipoOperacion = coalesce(nullif(trim(@TipoOperacion), ''), 'V')
 ORDER BY Empresa, Orden;
