-- tr_Vac_Cons(@Empresa, @Numero)
-- One older other trip as its editor loads it: departure and return
-- ("dd/mm/yyyy hh:nn"), stops, kilometres, bus and crew with their
-- companies, names and comments.
SELECT strftime('%d/%m/%Y %H:%M', o.Fecha) AS "Fecha::varchar(16)",
       strftime('%d/%m/%Y %H:%M', o.FechaLlegada) AS "FechaLlegada::varchar(16)",
       o.Origen AS "Origen::varchar(60)", o.Destino AS "Destino::varchar(60)", o.Kms AS "Kms::numeric(12,2)",
       o.Chasis AS "Chasis::varchar(30)", o.EmpresaChasis AS "EmpresaChasis::char(3)",
       coalesce((SELECT CAST(i.Interno AS TEXT) FROM Internos i WHERE i.Empresa = o.EmpresaChasis AND i.Chasis = o.Chasis), '')
           AS "Interno::varchar(10)",
       o.LegajoC1 AS "LegajoC1::varchar(10)", o.EmpresaC1 AS "EmpresaC1::char(3)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoC1), '')
           AS "NombreC1::varchar(80)",
       o.LegajoC2 AS "LegajoC2::varchar(10)", o.EmpresaC2 AS "EmpresaC2::char(3)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoC2), '')
           AS "NombreC2::varchar(80)",
       o.LegajoAz AS "LegajoAz::varchar(10)", o.EmpresaAz AS "EmpresaAz::char(3)",
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoAz), '')
           AS "NombreAz::varchar(80)",
       o.Observaciones AS "Observaciones::varchar(500)"
  FROM OtrosServicios o
 WHERE o.Empresa = upper(codigo(@Empresa)) AND o.Orden = CAST(trim(coalesce(@Numero, '')) AS INT);
