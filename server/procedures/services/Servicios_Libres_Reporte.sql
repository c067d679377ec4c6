-- Servicios_Libres_Reporte(@Conexion, @Ver, @Tipo)
-- The rows of the printed free-seat chart: the cells the last search of the
-- window's connection number kept, one per service row and day, with the
-- seats free ("L") or taken ("O"), as a percentage ("P") or a count ("C").
SELECT CAST(trim(coalesce(@Conexion, '')) AS INT) AS "@Clave", upper(trim(coalesce(@Ver, 'P'))) = 'C' AS "@Cantidad",
       upper(trim(coalesce(@Tipo, 'L'))) = 'O' AS "@Ocupadas";
SELECT c.Servicio || '  ' || c.Hora || '  ' || c.Recorrido || CASE WHEN c.Calidad = '' THEN '' ELSE '  (' || c.Calidad || ')' END
           AS "Servicio::varchar(160)",
       strftime('%d/%m/%Y', c.Dia) AS "Dia::varchar(10)",
       CASE CAST(strftime('%w', c.Dia) AS INT) WHEN 0 THEN 'Domingo' WHEN 1 THEN 'Lunes' WHEN 2 THEN 'Martes'
            WHEN 3 THEN 'Miércoles' WHEN 4 THEN 'Jueves' WHEN 5 THEN 'Viernes' ELSE 'Sábado' END AS "DiaSemana::varchar(10)",
       c.Asientos AS "Butacas::int", c.Ocupados AS "Ocupadas::int", c.Asientos - c.Ocupados AS "Libres::int",
       CASE WHEN @Cantidad THEN printf('%d', CASE WHEN @Ocupadas THEN c.Ocupados ELSE c.Asientos - c.Ocupados END)
            ELSE printf('%d %%', CAST(round(100.0 * CASE WHEN @Ocupadas THEN c.Ocupados ELSE c.Asientos - c.Ocupados END
                                             / max(c.Asientos, 1)) AS INT)) END AS "Valor::varchar(12)"
  FROM ServiciosLibresCuadro c
 WHERE c.Conexion = @Clave
 ORDER BY c.Fila, c.Dia;
