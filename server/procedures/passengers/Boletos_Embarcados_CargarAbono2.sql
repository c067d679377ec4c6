-- Boletos_Embarcados_CargarAbono2(@Empresa, @Abono, @Cupon, @Servicio, @Fecha)
-- Coupon @Cupon of pass @Abono of company @Empresa (a combo text), taken on
-- board of service @Servicio leaving @Fecha (of the same company): one row,
-- Error 0 with the coupon in the texts of the boarding list's cells, or
-- another code and the reason it cannot board. Embarcado 1: the coupon is to
-- be recorded as used; Existente 1: it is in another service's boarded list.
SELECT codigo(@Empresa) AS "@Emp", CAST(trim(coalesce(@Abono, '')) AS INT) AS "@Numero",
       CAST(trim(coalesce(@Cupon, '')) AS INT) AS "@NroCupon";
SELECT s.ServicioId AS "@ServicioId", s.Fecha AS "@Salida" FROM Servicios s
 WHERE s.Empresa = @Emp AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(@Fecha);
SELECT a.Cupones AS "@Cupones", a.Estado AS "@Estado", a.Vencimiento AS "@Vencimiento"
  FROM Abonos a WHERE a.Empresa = @Emp AND a.Abono = @Numero;
SELECT i.ServicioId AS "@UsadoEn", s.Servicio AS "@UsadoServicio", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "@UsadoFecha"
  FROM AbonosItems i JOIN Servicios s ON s.ServicioId = i.ServicioId
 WHERE i.Empresa = @Emp AND i.Abono = @Numero AND i.Cupon = @NroCupon;
SELECT 1 AS "@refuse", 'El abono ' || @Numero || ' no existe' AS "@message" WHERE @Cupones IS NULL;
SELECT 2 AS "@refuse", 'El abono ' || @Numero || ' está suspendido' AS "@message" WHERE @Estado = 'S';
SELECT 3 AS "@refuse", 'El abono ' || @Numero || ' está vencido' AS "@message"
 WHERE @Vencimiento < coalesce(@Salida, getdate());
SELECT 4 AS "@refuse", 'El abono ' || @Numero || ' no tiene el cupón ' || @NroCupon AS "@message"
 WHERE @NroCupon < 1 OR @NroCupon > @Cupones;
SELECT 5 AS "@refuse", 'El cupón ' || @NroCupon || ' del abono ' || @Numero || ' ya fue utilizado en el servicio '
       || trim(@UsadoServicio) || ' del ' || @UsadoFecha AS "@message"
 WHERE @UsadoEn IS NOT NULL AND @UsadoEn IS NOT @ServicioId;
SELECT 0 AS Error, '' AS Mensaje,
       trim(m.Empresa) || ' ' || trim(m.Nombre) AS Empresa,
       coalesce((SELECT trim(g.Agencia) || ' ' || trim(g.Nombre) FROM Agencias g WHERE g.Agencia = a.Agencia), '') AS Agencia,
       coalesce((SELECT CAST(p.Parada AS TEXT) || ' ' || trim(p.Descripcion) FROM Paradas p WHERE p.Parada = a.Origen), '') AS Origen,
       coalesce((SELECT CAST(p.Parada AS TEXT) || ' ' || trim(p.Descripcion) FROM Paradas p WHERE p.Parada = a.Destino), '') AS Destino,
       a.Importe AS "Importe::money",
       '0' AS Remota,
       coalesce((SELECT trim(c.Calidad) || ' ' || trim(c.Descripcion) FROM CalidadesServicios c
                  WHERE c.Empresa = a.Empresa AND c.Calidad = a.Calidad), trim(a.Calidad)) AS Calidad,
       '0' AS Vendido,
       '1' AS EsAbono,
       coalesce(strftime('%d/%m/%Y %H:%M', a.FechaVenta), '01/01/1900 00:00') AS FechaVenta,
       '01/01/1900 00:00' AS FechaServicio,
       '0' AS Asiento,
       '1' AS Embarcado,
       '0' AS IVM,
       '0' AS EsSeguro,
       CASE WHEN EXISTS (SELECT 1 FROM BoletosEmbarcados e
                          WHERE e.EsAbono = 1 AND e.Empresa = a.Empresa AND e.Abono = a.Abono AND e.Cupon = @NroCupon
                            AND e.ServicioId IS NOT @ServicioId) THEN '1' ELSE '0' END AS Existente,
       '' AS Servicio,
       '0' AS Anulado,
       '0' AS Devuelto,
       '0' AS EsAbierto,
       CASE a.Estado WHEN 'A' THEN 'Vigente' ELSE 'Suspendido' END AS AbonoEstado
  FROM Abonos a JOIN Empresas m ON m.Empresa = a.Empresa
 WHERE a.Empresa = @Emp AND a.Abono = @Numero;
