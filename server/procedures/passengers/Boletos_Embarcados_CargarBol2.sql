-- Boletos_Embarcados_CargarBol2(@Empresa, @Boleto)
-- Ticket @Boleto of company @Empresa (a combo text) as the sales data has it,
-- in the texts of the boarding list's cells; no row when it was never sold.
-- Embarcado 1 marks a ticket to be paid on boarding; Existente 1 a ticket
-- that is already in a boarded list; Servicio is the service it was sold for
-- (empty for an open ticket). A date the ticket lacks is 01/01/1900.
SELECT codigo(@Empresa) AS "@Emp", CAST(trim(coalesce(@Boleto, '')) AS INT) AS "@Numero";
SELECT trim(m.Empresa) || ' ' || trim(m.Nombre) AS Empresa,
       coalesce((SELECT trim(a.Agencia) || ' ' || trim(a.Nombre) FROM Agencias a WHERE a.Agencia = b.Agencia), '') AS Agencia,
       coalesce((SELECT CAST(p.Parada AS TEXT) || ' ' || trim(p.Descripcion) FROM Paradas p WHERE p.Parada = b.Origen), '') AS Origen,
       coalesce((SELECT CAST(p.Parada AS TEXT) || ' ' || trim(p.Descripcion) FROM Paradas p WHERE p.Parada = b.Destino), '') AS Destino,
       b.Importe AS "Importe::money",
       CASE WHEN b.Remota = 1 THEN '1' WHEN b.Vendido = 0 THEN '2' ELSE '0' END AS Remota,
       coalesce((SELECT trim(c.Calidad) || ' ' || trim(c.Descripcion) FROM CalidadesServicios c
                  WHERE c.Empresa = b.Empresa AND c.Calidad = b.Calidad), trim(b.Calidad)) AS Calidad,
       CAST(b.Vendido AS TEXT) AS Vendido,
       '0' AS EsAbono,
       coalesce(strftime('%d/%m/%Y %H:%M', b.FechaVenta), '01/01/1900 00:00') AS FechaVenta,
       coalesce(strftime('%d/%m/%Y %H:%M', s.Fecha), '01/01/1900 00:00') AS FechaServicio,
       CAST(b.Butaca AS TEXT) AS Asiento,
       CASE WHEN b.Vendido = 0 THEN '1' ELSE '0' END AS Embarcado,
       CAST(b.IVM AS TEXT) AS IVM,
       CAST(b.EsSeguro AS TEXT) AS EsSeguro,
       CASE WHEN EXISTS (SELECT 1 FROM BoletosEmbarcados e WHERE e.EsAbono = 0 AND e.Empresa = b.Empresa
                                                          AND e.Boleto = b.Boleto) THEN '1' ELSE '0' END AS Existente,
       coalesce(trim(s.Servicio), '') AS Servicio,
       CAST(b.Anulado AS TEXT) AS Anulado,
       CAST(b.Devuelto AS TEXT) AS Devuelto,
       CAST(b.EsAbierto AS TEXT) AS EsAbierto,
       '' AS Abono,
       '' AS Cupon
  FROM Boletos b
  JOIN Empresas m ON m.Empresa = b.Empresa
  LEFT JOIN Servicios s ON s.ServicioId = b.ServicioId
 WHERE b.Empresa = @Emp AND b.Boleto = @Numero;
