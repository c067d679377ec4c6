-- Personal_Reintegros_Pendiente_Rendicion(@Empresa, @Numero, @EmpresaLegajo, @Legajo)
-- What the person still owes of earlier vouchers when voucher @Numero is
-- printed: the total pending, the voucher printed, and the earlier vouchers.
SELECT codigo(@Empresa) AS "@E", CAST(@Numero AS INT) AS "@N", codigo(@EmpresaLegajo) AS "@PE", CAST(@Legajo AS INT) AS "@PL";
SELECT coalesce(sum(ARendir - Rendido), 0) AS "@Pendiente"
  FROM PersonalReintegros
 WHERE Empresa = @E AND EmpresaLegajo = @PE AND Legajo = @PL AND Numero <> @N AND Estado = 'P' AND ARendir > Rendido;
SELECT CASE WHEN @Pendiente > 0 THEN 1 ELSE 0 END AS Error, printf('%.2f', @Pendiente) AS "MontoPendiente::money";
SELECT r.Empresa, printf('%d', r.Numero) AS Numero, r.EmpresaLegajo AS "Emp Legajo", printf('%d', r.Legajo) AS Legajo,
       p.Apellido || ', ' || p.Nombres AS Personal,
       printf('%.2f', r.TotalAutorizado) AS "Autorizado::money", printf('%.2f', r.TotalNoAutorizado) AS "No Autorizado::money",
       printf('%.2f', r.ARendir - r.Rendido) AS "A Rendir::money", printf('%.2f', r.Total) AS "Total::money"
  FROM PersonalReintegros r JOIN Personal p ON p.Legajo = r.Legajo
 WHERE r.Empresa = @E AND r.Numero = @N;
@include staffpay/_common/PendientesPersona.sql;
