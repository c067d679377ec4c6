-- Servicios_Promos_Grilla(@Empresa, @Servicio, @Fecha, @Numero)
-- The promotions of a dated service: the templates that cover it (the one
-- being edited, @Numero, marked "*"), then its promotion of the earlier
-- format when it has one.
@include pricing/_common/Servicio_Clave.sql;
SELECT CAST(coalesce(nullif(trim(coalesce(@Numero, '')), ''), '0') AS INT) AS "@NumeroPromo";
SELECT CASE WHEN p.Numero = @NumeroPromo THEN '*' ELSE '' END AS "Act::varchar(1)",
       CAST(p.Numero AS TEXT) AS "Promoción::varchar(10)", p.Nombre AS "Nombre::varchar(50)",
       CASE p.Estado WHEN 'A' THEN 'Activa' ELSE 'Inactiva' END AS "Estado::varchar(10)",
       strftime('%d/%m/%Y', p.FechaDesde) AS "Desde::varchar(10)",
       strftime('%d/%m/%Y', p.FechaHasta) AS "Hasta::varchar(10)",
       p.HoraDesde || ' - ' || p.HoraHasta AS "Horario::varchar(13)"
  FROM PromocionesPlantillasServicios ps
  JOIN PromocionesPlantillas p ON p.Empresa = ps.Empresa AND p.Numero = ps.Numero
 WHERE ps.ServicioId = @ServicioId
UNION ALL
SELECT '', s.Promocion, 'Formato anterior: ' || coalesce(printf('%.2f', tp.Porcentaje) || ' %', s.Promocion), 'Activa',
       '', '', ''
  FROM Servicios s
  LEFT JOIN TarifasPromociones tp ON tp.Empresa = s.Empresa AND tp.Promocion = s.Promocion
 WHERE s.ServicioId = @ServicioId AND s.Promocion <> ''
 ORDER BY 2;
