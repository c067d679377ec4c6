-- Prueba_TramosCortos(@ModeloId, @Empresa, @PlanoCodigo)
-- The sections of a model by the two classes of its seat map as a server
-- whose data lack a row answers them: the second section has no SEM record.
SELECT 'ZOL' AS "HD_Empresa::char(3)", 1 AS "HD_Orden::int", 2 AS "HD_Orden2::int",
       '101 - Retiro - Terminal de Ómnibus' AS "ORIGEN::varchar(60)", '118 - Terminal Luján' AS "DESTINO::varchar(60)",
       'CAM' AS "Calidad::char(3)", 2 AS "Calidades::int", '' AS "ViandaDescripcion::varchar(60)", -1 AS "ViandaColor::int"
UNION ALL SELECT 'ZOL', 1, 2, '101 - Retiro - Terminal de Ómnibus', '118 - Terminal Luján', 'SEM', 2,
                 'REFRIGERIO Refrigerio frío', 16760960
UNION ALL SELECT 'ZOL', 2, 3, '118 - Terminal Luján', '111 - Terminal Chivilcoy', 'CAM', 2, 'CENA Cena caliente', 8438015
UNION ALL SELECT 'ZOL', 3, 4, '111 - Terminal Chivilcoy', '110 - Terminal Junín', 'CAM', 2, '', -1
UNION ALL SELECT 'ZOL', 3, 4, '111 - Terminal Chivilcoy', '110 - Terminal Junín', 'SEM', 2, 'DESAYUNO Desayuno', 8454143;
