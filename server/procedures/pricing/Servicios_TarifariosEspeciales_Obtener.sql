-- Servicios_TarifariosEspeciales_Obtener(@ServicioId)
-- The active promotions that apply to a service: the special fare table it
-- carries, then its promotion of the earlier format when it has one.
SELECT printf('%d', t.TarifarioId) AS "Promoción::varchar(10)", t.Nombre AS "Nombre::varchar(50)",
       printf('%.2f %%', t.Porcentaje) AS "Descuento::varchar(10)",
       strftime('%d/%m/%Y', t.VigenciaDesde) AS "Desde::varchar(10)",
       strftime('%d/%m/%Y', t.VigenciaHasta) AS "Hasta::varchar(10)",
       (SELECT count(*) FROM TarifariosEspecialesAgencias ta WHERE ta.TarifarioId = t.TarifarioId) AS "Agencias::int",
       st.Usuario AS "Usuario::varchar(20)"
  FROM ServiciosTarifariosEspeciales st
  JOIN TarifariosEspeciales t ON t.TarifarioId = st.TarifarioId
 WHERE st.ServicioId = CAST(@ServicioId AS INT)
UNION ALL
SELECT s.Promocion, 'Formato anterior', coalesce(printf('%.2f %%', tp.Porcentaje), ''), '', '', 0, ''
  FROM Servicios s
  LEFT JOIN TarifasPromociones tp ON tp.Empresa = s.Empresa AND tp.Promocion = s.Promocion
 WHERE s.ServicioId = CAST(@ServicioId AS INT) AND s.Promocion <> '';
