-- Descuentos_Grupos_Grilla(@Empresa, @Servicio, @Fecha)
-- The company's discount groups, ticked when the service grants them.
SELECT CASE WHEN sd.Tipo IS NOT NULL THEN 'S' ELSE 'N' END AS "CB_Sel::varchar(1)", d.Tipo AS "Tipo::varchar(4)",
       d.Descripcion AS "Descripcion::varchar(40)"
  FROM Descuentos d
  LEFT JOIN Servicios s ON s.Empresa = d.Empresa AND s.Servicio = trim(@Servicio) AND s.Fecha = fecha(@Fecha)
  LEFT JOIN ServiciosDescuentos sd ON sd.ServicioId = s.ServicioId AND sd.Tipo = d.Tipo
 WHERE d.Empresa = trim(@Empresa) ORDER BY d.Tipo;
