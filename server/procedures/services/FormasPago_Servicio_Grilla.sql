-- FormasPago_Servicio_Grilla(@Empresa, @Servicio, @Fecha)
-- The company's payment forms, ticked when the service takes them (all of them when it names none).
SELECT CASE WHEN sf.Forma IS NOT NULL OR NOT EXISTS (SELECT 1 FROM ServiciosFormasPago x WHERE x.ServicioId = s.ServicioId)
            THEN 'S' ELSE 'N' END AS "CB_Sel::varchar(1)",
       f.Forma AS "Forma::varchar(6)", f.Descripcion AS "Descripcion::varchar(40)",
       coalesce(sf.Descuenta, 'N') AS "Desc::varchar(1)", coalesce(sf.Acumula, 'N') AS "Acum::varchar(1)"
  FROM FormasPago f
  LEFT JOIN Servicios s ON s.Empresa = f.Empresa AND s.Servicio = trim(@Servicio) AND s.Fecha = fecha(@Fecha)
  LEFT JOIN ServiciosFormasPago sf ON sf.ServicioId = s.ServicioId AND sf.Forma = f.Forma
 WHERE f.Empresa = trim(@Empresa) ORDER BY f.Forma;
