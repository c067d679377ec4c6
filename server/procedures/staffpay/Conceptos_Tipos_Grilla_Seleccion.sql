-- Conceptos_Tipos_Grilla_Seleccion(@Empresa, @Fecha, @OmitirVencidos)
-- The active concept types a company offers: at a reference date (empty:
-- any) those valid then, and with @OmitirVencidos 1 without those whose
-- validity has ended. Hoy is the server's date, on every row.
SELECT codigo(@Empresa) AS "@E", fecha(@Fecha) AS "@F", CAST(trim(coalesce(@OmitirVencidos, '0')) AS INT) AS "@O";
SELECT t.ConceptoTipoID AS "id::int", t.Descripcion AS "Descripcion::varchar(60)",
       coalesce(strftime('%d/%m/%Y', t.VigenciaDesde), '') AS "Desde::varchar(10)",
       coalesce(strftime('%d/%m/%Y', t.VigenciaHasta), '') AS "Hasta::varchar(10)",
       t.Empresa AS "Empresa::char(3)",
       CASE WHEN t.PorKilometros = 1 THEN '1' ELSE '0' END AS "PorKilometros::char(1)",
       CASE WHEN t.PorHoras = 1 THEN '1' ELSE '0' END AS "PorHoras::char(1)",
       strftime('%d/%m/%Y', getdate()) AS "Hoy::varchar(10)"
  FROM Conceptos_Tipos t
 WHERE t.Empresa = @E AND t.Anulado = 0
   AND (@F IS NULL OR t.VigenciaDesde IS NULL OR @F BETWEEN t.VigenciaDesde AND t.VigenciaHasta)
   AND (@O = 0 OR t.VigenciaHasta IS NULL OR t.VigenciaHasta >= date(getdate()))
 ORDER BY t.Descripcion;
