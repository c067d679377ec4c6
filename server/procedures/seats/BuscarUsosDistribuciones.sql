-- BuscarUsosDistribuciones(@Empresa, @Distribucion)
-- Where a seat map is used, as a two-level tree: the service models, the
-- services from today on that are not deleted and the buses, each group a
-- top node ("(ROOT)" as its parent) followed by its members. No rows: used
-- nowhere.
SELECT Clave, ClavePadre, Texto, Imagen
  FROM (SELECT 1 AS Grupo, 0 AS Nivel, '' AS Orden, 'MODELOS' AS Clave, '(ROOT)' AS ClavePadre,
               'Modelos (' || n || ')' AS Texto, 'Modelo' AS Imagen
          FROM (SELECT count(*) AS n FROM Modelos WHERE Empresa = @Empresa AND Distribucion = @Distribucion)
         WHERE n > 0
        UNION ALL
        SELECT 1, 1, Modelo, 'MOD' || Modelo, 'MODELOS',
               'Modelo ' || Modelo || ' ' || Hora || ' - ' || Descripcion ||
               CASE WHEN Anulado <> 0 THEN ' (anulado)' ELSE '' END, 'Modelo'
          FROM Modelos WHERE Empresa = @Empresa AND Distribucion = @Distribucion
        UNION ALL
        SELECT 2, 0, '', 'SERVICIOS', '(ROOT)', 'Servicios desde hoy (' || n || ')', 'Servicio'
          FROM (SELECT count(*) AS n FROM Servicios
                 WHERE Empresa = @Empresa AND Distribucion = @Distribucion AND Fecha >= date(getdate())
                   AND Estado NOT IN ('Anulado', 'SE'))
         WHERE n > 0
        UNION ALL
        SELECT 2, 1, Fecha || Servicio, 'SER' || ServicioId, 'SERVICIOS',
               'Servicio ' || Servicio || ' del ' || strftime('%d/%m/%Y %H:%M', Fecha), 'Servicio'
          FROM Servicios
         WHERE Empresa = @Empresa AND Distribucion = @Distribucion AND Fecha >= date(getdate())
           AND Estado NOT IN ('Anulado', 'SE')
        UNION ALL
        SELECT 3, 0, '', 'UNIDADES', '(ROOT)', 'Unidades (' || n || ')', 'Unidad'
          FROM (SELECT count(*) AS n FROM InternosDistribuciones WHERE Empresa = @Empresa AND Distribucion = @Distribucion)
         WHERE n > 0
        UNION ALL
        SELECT 3, 1, printf('%010d', i.Interno), 'INT' || i.Interno, 'UNIDADES',
               'Interno ' || i.Interno || coalesce(' - ' || i.Patente, '') || coalesce(' - ' || i.Marca || ' ' || i.Modelo, ''),
               'Unidad'
          FROM InternosDistribuciones d
          JOIN Internos i ON i.Empresa = d.Empresa AND i.Interno = d.Interno
         WHERE d.Empresa = @Empresa AND d.Distribucion = @Distribucion)
 ORDER BY Grupo, Nivel, Orden;
