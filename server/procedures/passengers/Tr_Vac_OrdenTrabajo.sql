-- Tr_Vac_OrdenTrabajo(@Empresa, @Orden)
-- The work order of an older other trip: the trip, its bus and its crew.
SELECT o.Orden AS "Orden::int", e.Empresa || ' ' || e.Nombre AS "Empresa::varchar(60)",
       strftime('%d/%m/%Y %H:%M', o.Fecha) AS "Salida::varchar(16)",
       strftime('%d/%m/%Y %H:%M', o.FechaLlegada) AS "Regreso::varchar(16)",
       o.Origen AS "Origen::varchar(60)", o.Destino AS "Destino::varchar(60)", o.Kms AS "Km::numeric(12,2)",
       coalesce((SELECT i.Empresa || ' ' || i.Interno || ' (' || coalesce(i.Patente, '') || ')' FROM Internos i
                  WHERE i.Empresa = o.EmpresaChasis AND i.Chasis = o.Chasis), '') AS "Unidad::varchar(30)",
       coalesce((SELECT p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoC1), '')
           AS "Conductor1::varchar(90)",
       coalesce((SELECT p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoC2), '')
           AS "Conductor2::varchar(90)",
       coalesce((SELECT p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres FROM Personal p WHERE CAST(p.Legajo AS TEXT) = o.LegajoAz), '')
           AS "Auxiliar::varchar(90)",
       o.Observaciones AS "Observaciones::varchar(500)"
  FROM OtrosServicios o JOIN Empresas e ON e.Empresa = o.Empresa
 WHERE o.Empresa = upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AND o.Orden = CAST(trim(coalesce(@Orden, '')) AS INT);
