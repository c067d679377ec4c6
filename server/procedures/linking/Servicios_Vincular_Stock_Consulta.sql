-- Servicios_Vincular_Stock_Consulta(@Empresa, @Servicio, @Fecha)
-- The seats of a dated service that are taken, as the pre-link dialog marks
-- them: sold (Tipo B) or reserved (R) on some stretch, with the stop the
-- first stretch boards at; then the stocked ones (Tipo T) with their
-- agency, whose TipoStock is V for the seats a pre-link gives the other
-- service and S for an agency's own stock.
SELECT ServicioId AS "@Id", Recorrido AS "@Recorrido" FROM Servicios
 WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido ORDER BY rp.Orden LIMIT 1) AS "@Primera";
SELECT CodigoAgencia AS "CodigoAgencia::varchar(6)", Butaca AS "Butaca::varchar(4)", Tipo AS "Tipo::char(1)",
       ParadaDesde AS "ParadaDesde::varchar(3)", TipoStock AS "TipoStock::char(1)"
  FROM (SELECT '' AS CodigoAgencia, printf('%d', v.Butaca) AS Butaca, v.Tipo,
               coalesce((SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp
                          WHERE rp.Recorrido = @Recorrido AND rp.Orden = v.Desde), '') AS ParadaDesde,
               '' AS TipoStock, 1 AS Grupo, v.Butaca AS Numero
          FROM (SELECT t.Butaca, CASE WHEN max(t.Estado = 'V') = 1 THEN 'B' ELSE 'R' END AS Tipo, min(t.OrdenDesde) AS Desde
                  FROM ServiciosButacasTramos t WHERE t.ServicioId = @Id GROUP BY t.Butaca) v
        UNION ALL
        SELECT k.AgenciaStock, printf('%d', k.Butaca), 'T', CASE WHEN @Primera IS NULL THEN '' ELSE printf('%03d', @Primera) END,
               CASE WHEN k.TipoStock = 'V' THEN 'V' ELSE 'S' END, 2, k.Butaca
          FROM ServiciosButacasTipo k WHERE k.ServicioId = @Id AND k.AgenciaStock IS NOT NULL)
 ORDER BY Grupo, Numero;
