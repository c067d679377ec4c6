-- Tr_Vac_Gri2(@Empresa, @FechaDesde, @FechaHasta)
-- The older other trips of a company (the company combo's text) leaving
-- within the period, with bus, crew and who recorded them.
SELECT o.Orden AS "Orden::int", strftime('%d/%m/%Y %H:%M', o.Fecha) AS "Salida::varchar(16)",
       strftime('%d/%m/%Y %H:%M', o.FechaLlegada) AS "Regreso::varchar(16)",
       o.Origen AS "Origen::varchar(60)", o.Destino AS "Destino::varchar(60)",
       coalesce((SELECT CAST(i.Interno AS TEXT) FROM Internos i WHERE i.Empresa = o.EmpresaChasis AND i.Chasis = o.Chasis), '')
           AS "Int::varchar(10)",
       o.Kms AS "Km::numeric(12,2)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoC1), '')
           AS "Chofer1::varchar(80)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoC2), '')
           AS "Chofer2::varchar(80)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoAz), '')
           AS "Azafata::varchar(80)",
       o.Usuario AS "Usuario::varchar(20)", strftime('%d/%m/%Y %H:%M', o.Alta) AS "Alta::varchar(16)",
       o.Observaciones AS "Observaciones::varchar(500)"
  FROM OtrosServicios o
 WHERE o.Empresa = upper(codigo(@Empresa)) AND o.Fecha BETWEEN fecha(@FechaDesde) AND datetime(fecha(@FechaHasta), '+59 seconds')
 ORDER BY o.Fecha, o.Orden;
