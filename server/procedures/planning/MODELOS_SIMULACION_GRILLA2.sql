-- MODELOS_SIMULACION_GRILLA2(@Empresa)
-- The company's simulation (the company as a combo text: the code before
-- the first blank counts), by departure: each simulated service with its
-- model's journey, seat map and class; Repetido 1 when the company already
-- has that service on that day; the model pre-linked to it and whether the
-- simulation holds that model's service on the same day; the departure
-- order and whether the company numbers its departures (OrdenSalidaAuto).
SELECT codigo(@Empresa) AS "@Codigo";
SELECT s.Modelo AS "Servicio::char(4)",
       strftime('%d/%m/%Y', s.Fecha) AS "Fecha::varchar(10)",
       strftime('%H:%M', s.Fecha) AS "Hora::varchar(5)",
       CASE CAST(strftime('%w', s.Fecha) AS INT) WHEN 0 THEN 'Domingo' WHEN 1 THEN 'Lunes' WHEN 2 THEN 'Martes'
            WHEN 3 THEN 'Miércoles' WHEN 4 THEN 'Jueves' WHEN 5 THEN 'Viernes' ELSE 'Sábado' END AS "Día::varchar(10)",
       coalesce(printf('%03d', m.Recorrido), '') AS "Reco::varchar(3)",
       coalesce(r.Descripcion, '') AS "Recorrido::varchar(60)",
       CASE WHEN m.Distribucion IS NULL THEN '' ELSE printf('%02d', m.Distribucion) END AS "Plano::varchar(2)",
       coalesce(m.Clase, '') AS "Clase::varchar(3)",
       coalesce(m.Calidad, '') AS "Cal::varchar(2)",
       CASE WHEN EXISTS (SELECT 1 FROM Servicios x WHERE x.Empresa = s.Empresa AND x.Servicio = s.Modelo
                                                    AND date(x.Fecha) = date(s.Fecha)) THEN 1 ELSE 0 END
           AS "Repetido::int",
       coalesce(CASE WHEN pv.Modelo1 = s.Modelo THEN pv.Modelo2 ELSE pv.Modelo1 END, '') AS "PreVinc Serv.::varchar(4)",
       CASE WHEN pv.ModelosPreVinculacionId IS NULL THEN ''
            WHEN EXISTS (SELECT 1 FROM ModelosSimulacion o
                          WHERE o.Empresa = s.Empresa AND o.Activa = 1 AND date(o.Fecha) = date(s.Fecha)
                            AND o.Modelo = CASE WHEN pv.Modelo1 = s.Modelo THEN pv.Modelo2 ELSE pv.Modelo1 END)
            THEN '1' ELSE '0' END AS "Existe PreVinc.::varchar(1)",
       m.NroOrdenSalida AS "Nro. Orden::int",
       coalesce(o.UtilizaNroOrdenAuto, '0') AS "OrdenSalidaAuto::char(1)"
  FROM ModelosSimulacion s
  JOIN Modelos m ON m.Empresa = s.Empresa AND m.Modelo = s.Modelo
  LEFT JOIN Recorridos r ON r.Recorrido = m.Recorrido
  LEFT JOIN ModelosPreVinculaciones pv ON pv.Empresa = s.Empresa AND s.Modelo IN (pv.Modelo1, pv.Modelo2)
  LEFT JOIN ServiciosEnVentaOpciones o ON o.Empresa = s.Empresa
 WHERE s.Empresa = @Codigo AND s.Activa = 1
 ORDER BY s.Fecha, s.Modelo;
