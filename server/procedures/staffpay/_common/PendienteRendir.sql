-- What person @PL still has to account for of the vouchers of company @E
-- (0 when nothing), and how many vouchers that is.
SELECT printf('%.2f', coalesce(sum(ARendir - Rendido), 0)) AS "Pendiente", count(*) AS Cantidad
  FROM PersonalReintegros
 WHERE Empresa = @E AND Legajo = @PL AND Estado <> 'A' AND ARendir > Rendido;
