-- The paid vouchers of company @E that person @PE/@PL still has to account
-- for, other than voucher @N, oldest first.
SELECT r.Empresa, printf('%d', r.Numero) AS Numero, strftime('%d/%m/%Y', r.AltaFecha) AS "Fecha",
       r.PagadoUsuario AS "Pago Usuario", r.PagadoAgencia AS "Pago Ag.",
       coalesce(strftime('%d/%m/%Y %H:%M', r.PagadoFecha), '') AS "Pago Fecha",
       printf('%.2f', r.ARendir) AS "A Rendir::money", printf('%.2f', r.ARendir - r.Rendido) AS "Pendiente::money",
       '0' AS " ", '' AS "A Descontar"
  FROM PersonalReintegros r
 WHERE r.Empresa = @E AND r.EmpresaLegajo = @PE AND r.Legajo = @PL AND r.Numero <> @N
   AND r.Estado = 'P' AND r.ARendir > r.Rendido
 ORDER BY r.AltaFecha, r.Numero;
