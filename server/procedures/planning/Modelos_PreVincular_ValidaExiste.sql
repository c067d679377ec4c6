-- Modelos_PreVincular_ValidaExiste(@Empresa, @Modelo)
-- Whether a model takes part in a pre-link ("1") and that pre-link: its
-- models, the first model's company, time, seat map and the stop from which
-- the two share the bus. Always one row ("0" and empty values when none).
SELECT trim(coalesce(@Modelo, '')) AS "@Codigo";
SELECT codigo(@Empresa) AS "@E";
SELECT CASE WHEN pv.ModelosPreVinculacionId IS NULL THEN '0' ELSE '1' END AS "ExisteEnPreVinculacion::varchar(1)",
       coalesce(pv.Modelo1, '') AS "Modelo1::varchar(4)",
       coalesce(pv.Modelo2, '') AS "Modelo2::varchar(4)",
       coalesce(pv.Empresa, '') AS "Empresa1::varchar(3)",
       coalesce(m1.Hora, '') AS "ModeloHora1::varchar(5)",
       CASE WHEN m1.Distribucion IS NULL THEN '' ELSE printf('%02d', m1.Distribucion) END AS "Distribucion1::varchar(2)",
       CASE WHEN pv.ParadaDesde IS NULL THEN '' ELSE printf('%03d', pv.ParadaDesde) END AS "Modelo1ParadaDesde::varchar(3)",
       coalesce(pv.ModelosPreVinculacionId, 0) AS "ModelosPreVinculacionId::int"
  FROM (SELECT 1) uno
  LEFT JOIN ModelosPreVinculaciones pv ON pv.Empresa = @E AND @Codigo IN (pv.Modelo1, pv.Modelo2)
  LEFT JOIN Modelos m1 ON m1.Empresa = pv.Empresa AND m1.Modelo = pv.Modelo1;
