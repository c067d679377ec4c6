-- Personal_Reintegros_Movimiento(@Orden)
-- The vouchers one cash movement paid out.
SELECT r.Empresa, printf('%d', r.Numero) AS Numero, r.EmpresaLegajo AS "Emp Legajo", printf('%d', r.Legajo) AS Legajo,
       p.Apellido || ', ' || p.Nombres AS Personal, coalesce(s.Servicio, '') AS "Serv.",
       coalesce(strftime('%d/%m/%Y %H:%M', s.Fecha), '') AS Salida,
       printf('%.2f', r.TotalAutorizado) AS "Autorizado::money", printf('%.2f', r.ARendir - r.Rendido) AS "A Rendir::money",
       r.PagadoUsuario AS "Pago Usuario", strftime('%d/%m/%Y %H:%M', r.PagadoFecha) AS "Pago Fecha"
  FROM PersonalReintegros r JOIN Personal p ON p.Legajo = r.Legajo LEFT JOIN Servicios s ON s.ServicioId = r.ServicioId
 WHERE r.PagoOrden = CAST(@Orden AS INT)
 ORDER BY r.Numero;
