-- Servicios_TarifariosEspeciales_Obtener(@ServicioId)
-- The promotions that apply to a service: the special fare table it
-- carries, the active promotion templates that cover it (each with its
-- promoted stretches: stops, quality and the one-way value), then its
-- promotion of the earlier format when it has one.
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
SELECT printf('%d', p.Numero), 'Plantilla: ' || p.Nombre,
       coalesce((SELECT group_concat(x, ', ') FROM (
                    SELECT t.Origen || '-' || t.Destino || ' ' || t.Calidad || ' '
                           || CASE t.PromoTipo WHEN 'T' THEN printf('$%.2f', t.PromoValor)
                                               WHEN '$' THEN printf('%+.2f $', t.PromoValor)
                                               ELSE printf('%+.2f %%', t.PromoValor) END AS x
                      FROM PromocionesPlantillasTramos t
                     WHERE t.Empresa = p.Empresa AND t.Numero = p.Numero AND t.PromoValor <> 0
                     ORDER BY t.Origen, t.Destino, t.Calidad)), ''),
       strftime('%d/%m/%Y', p.FechaDesde), strftime('%d/%m/%Y', p.FechaHasta),
       (SELECT count(DISTINCT a.Agencia) FROM PromocionesPlantillasAgencias a WHERE a.Empresa = p.Empresa AND a.Numero = p.Numero),
       p.AltaUsuario
  FROM PromocionesPlantillasServicios ps
  JOIN PromocionesPlantillas p ON p.Empresa = ps.Empresa AND p.Numero = ps.Numero AND p.Estado = 'A'
 WHERE ps.ServicioId = CAST(@ServicioId AS INT)
UNION ALL
SELECT s.Promocion, 'Formato anterior', coalesce(printf('%.2f %%', tp.Porcentaje), ''), '', '', 0, ''
  FROM Servicios s
  LEFT JOIN TarifasPromociones tp ON tp.Empresa = s.Empresa AND tp.Promocion = s.Promocion
 WHERE s.ServicioId = CAST(@ServicioId AS INT) AND s.Promocion <> '';
