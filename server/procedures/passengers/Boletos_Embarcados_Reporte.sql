-- Boletos_Embarcados_Reporte(@Empresa, @Servicio, @Fecha, @Usuario)
-- The printed boarded list of a service: one row per boarded ticket or pass
-- coupon with what kind of boarding it was, its amount, the amount accounted
-- for and the difference; Encabezado names the service for the page.
@include passengers/_common/Embarcados_Servicio.sql;
@include passengers/_common/EmbarcadosMontos.sql;
SELECT 'Servicio ' || trim(s.Servicio) || ' del ' || strftime('%d/%m/%Y %H:%M', s.Fecha) || ' - '
       || coalesce((SELECT trim(p.Descripcion) FROM Paradas p WHERE CAST(p.Parada AS TEXT) = @OrigenServicio), '')
       || ' a ' || coalesce((SELECT trim(p.Descripcion) FROM Paradas p WHERE CAST(p.Parada AS TEXT) = @DestinoServicio), '')
       || ' - Impreso por ' || trim(coalesce(@Usuario, '')) AS Encabezado,
       coalesce(CAST(m.Boleto AS TEXT), '') AS Boleto,
       CASE WHEN m.EsAbono = 1 THEN m.Abono || '/' || m.Cupon ELSE '' END AS Abono,
       trim(m.Empresa) AS Empresa,
       trim(m.Agencia) AS Agencia,
       coalesce((SELECT trim(p.Descripcion) FROM Paradas p WHERE p.Parada = m.Origen), '') AS Origen,
       coalesce((SELECT trim(p.Descripcion) FROM Paradas p WHERE p.Parada = m.Destino), '') AS Destino,
       m.Butaca AS Butaca,
       trim(m.Calidad) AS Calidad,
       CASE WHEN m.EsAbono = 1 THEN 'Abono' WHEN m.Anulado = 1 THEN 'Anulado' WHEN m.Devuelto = 1 THEN 'Devuelto'
            WHEN m.Inexistente = 1 AND m.Ingresado = 0 THEN 'Sin venta' WHEN m.Ingresado = 1 THEN 'Venta a bordo'
            WHEN m.BoletoIVM = 1 THEN 'IVM' WHEN m.BoletoRemota = 1 THEN 'Venta remota' ELSE 'Venta local' END AS Tipo,
       m.Importe AS "Importe::money",
       m.Rendido AS "Rendido::money",
       round(m.Importe - m.Rendido, 4) AS "Diferencia::money"
  FROM EmbarcadosMontos m JOIN Servicios s ON s.ServicioId = m.ServicioId
 WHERE m.ServicioId = @ServicioId
 ORDER BY m.EsAbono, m.Boleto, m.Abono, m.Cupon;
