-- The boarded list of service @ServicioId and who changed it last: two
-- result sets. The list has the 32 columns of the boarding window in its
-- order: every row of the service's boarded list (Embarcado 1), then the
-- tickets sold for the service that did not board (Embarcado 0), by number,
-- the pass coupons last. Existente tells that the ticket or coupon is in the
-- boarded list of another service; Remota 2 a ticket to be paid on boarding.
WITH Filas AS (
    SELECT 1 AS Embarcado, e.Empresa, e.Boleto, e.Abono, e.Cupon, e.EsAbono, e.LiberaButaca, e.Agencia,
           e.EmpresaEmisoraExt, e.Origen, e.Destino, e.Butaca, e.Calidad, e.Importe, e.FechaVenta, e.FechaServicio,
           e.Anulado, e.Devuelto, e.Ingresado, e.Inexistente, e.EsAbierto, e.AbonoEstado, e.FechaAlta, e.UsuarioAlta,
           b.BoletoInt, b.IVM, b.Remota, b.EsSeguro, b.ServicioId AS Vendido_En,
           CASE WHEN e.EsAbono = 1 THEN 1 ELSE coalesce(b.Vendido, 0) END AS Vendido,
           b.Vendido AS VendidoBoleto, b.VentaABordo
      FROM BoletosEmbarcados e
      LEFT JOIN Boletos b ON e.EsAbono = 0 AND b.Empresa = e.Empresa AND b.Boleto = e.Boleto
     WHERE e.ServicioId = @ServicioId
    UNION ALL
    SELECT 0, b.Empresa, b.Boleto, NULL, NULL, 0, 0, b.Agencia, b.EmpresaEmisoraExt, b.Origen, b.Destino, b.Butaca,
           b.Calidad, b.Importe, b.FechaVenta, s.Fecha, b.Anulado, b.Devuelto, 0, 0, b.EsAbierto, '', NULL, '',
           b.BoletoInt, b.IVM, b.Remota, b.EsSeguro, b.ServicioId, b.Vendido, b.Vendido, b.VentaABordo
      FROM Boletos b JOIN Servicios s ON s.ServicioId = b.ServicioId
     WHERE b.ServicioId = @ServicioId
       AND NOT EXISTS (SELECT 1 FROM BoletosEmbarcados e
                        WHERE e.ServicioId = @ServicioId AND e.EsAbono = 0 AND e.Empresa = b.Empresa AND e.Boleto = b.Boleto))
SELECT coalesce(CAST(f.Boleto AS TEXT), '') AS "Boleto",
       CASE WHEN f.Embarcado = 1 AND f.LiberaButaca = 1 THEN '1' ELSE '' END AS "LB",
       '' AS "BE",
       coalesce(CAST(f.Abono AS TEXT), '') AS "Abono",
       coalesce(CAST(f.Cupon AS TEXT), '') AS "Cupon",
       coalesce((SELECT trim(m.Empresa) || ' ' || trim(m.Nombre) FROM Empresas m WHERE m.Empresa = f.Empresa), '') AS "Empresa",
       coalesce((SELECT trim(x.Codigo) || ' ' || trim(x.Descripcion) FROM EmpresasEmisorasExternas x
                  WHERE x.Codigo = f.EmpresaEmisoraExt), '') AS "EmpresaEmisoraExt",
       coalesce((SELECT trim(a.Agencia) || ' ' || trim(a.Nombre) FROM Agencias a WHERE a.Agencia = f.Agencia), '') AS "Agencia",
       coalesce((SELECT CAST(p.Parada AS TEXT) || ' ' || trim(p.Descripcion) FROM Paradas p WHERE p.Parada = f.Origen), '') AS "Origen",
       coalesce((SELECT CAST(p.Parada AS TEXT) || ' ' || trim(p.Descripcion) FROM Paradas p WHERE p.Parada = f.Destino), '') AS "Destino",
       CAST(coalesce(f.Butaca, 0) AS TEXT) AS "Butaca",
       coalesce((SELECT trim(c.Calidad) || ' ' || trim(c.Descripcion) FROM CalidadesServicios c
                  WHERE c.Empresa = f.Empresa AND c.Calidad = f.Calidad), '') AS "Calidad",
       f.Importe AS "Importe::money",
       coalesce(strftime('%d/%m/%Y %H:%M', f.FechaVenta), '') AS "Fecha Venta",
       CAST(f.Embarcado AS TEXT) AS "Embarcado",
       coalesce(CAST(f.BoletoInt AS TEXT), '') AS "BoletoInt",
       CASE WHEN f.IVM = 1 THEN '1' ELSE '0' END AS "IVM",
       CASE WHEN f.Remota = 1 THEN '1' WHEN f.VendidoBoleto = 0 AND coalesce(f.VentaABordo, 0) = 0 THEN '2' ELSE '0' END AS "Remota",
       CASE WHEN EXISTS (SELECT 1 FROM BoletosEmbarcados o
                          WHERE o.ServicioId <> @ServicioId AND o.Empresa = f.Empresa
                            AND ((f.EsAbono = 0 AND o.EsAbono = 0 AND o.Boleto = f.Boleto)
                                 OR (f.EsAbono = 1 AND o.EsAbono = 1 AND o.Abono = f.Abono AND o.Cupon = f.Cupon)))
            THEN '1' ELSE '0' END AS "Existente",
       coalesce(strftime('%d/%m/%Y %H:%M', f.FechaAlta), '') AS "Fecha Alta",
       f.UsuarioAlta AS "Usuario Alta",
       coalesce(strftime('%d/%m/%Y %H:%M', f.FechaServicio), '') AS "Fecha Servicio",
       CAST(f.Anulado AS TEXT) AS "Anulado",
       CAST(f.Devuelto AS TEXT) AS "Devuelto",
       CAST(f.Ingresado AS TEXT) AS "HD_Ingresar",
       CAST(f.Inexistente AS TEXT) AS "Inexistente",
       CASE WHEN f.EsSeguro = 1 THEN '1' ELSE '0' END AS "EsSeguro",
       CAST(f.EsAbierto AS TEXT) AS "EsAbierto",
       CAST(f.Vendido AS TEXT) AS "Vendido",
       CAST(f.EsAbono AS TEXT) AS "EsAbono",
       f.AbonoEstado AS "AbonoEstado",
       coalesce((SELECT trim(s.Servicio) FROM Servicios s WHERE s.ServicioId = f.Vendido_En), '') AS "Servicio"
  FROM Filas f
 ORDER BY f.EsAbono, f.Boleto, f.Abono, f.Cupon;
SELECT UsuarioAlta AS "Usuario Alta", strftime('%d/%m/%Y %H:%M', FechaAlta) AS "Fecha Alta"
  FROM ServiciosEmbarcados WHERE ServicioId = @ServicioId;
