-- frmRendicionesPendientesPersonal_Design2(@Empresa, @Desde, @Hasta)
-- The company's staff with paid vouchers still to be accounted for, paid
-- between two days given as dd/mm/yyyy; overdue when one was paid more
-- than a day ago.
SELECT codigo(@Empresa) AS "@E",
       substr(@Desde, 7, 4) || '-' || substr(@Desde, 4, 2) || '-' || substr(@Desde, 1, 2) AS "@D",
       substr(@Hasta, 7, 4) || '-' || substr(@Hasta, 4, 2) || '-' || substr(@Hasta, 1, 2) || ' 23:59:59' AS "@H";
SELECT coalesce((SELECT Empresa || ' - ' || Nombre FROM Empresas WHERE Empresa = @E), @E) AS lblEmpresa;
SELECT r.EmpresaLegajo AS "Emp.", printf('%d', r.Legajo) AS Legajo, p.Apellido || ', ' || p.Nombres AS Personal,
       printf('%.2f', sum(r.TotalAutorizado)) AS "Autorizado::money", printf('%.2f', sum(r.ARendir)) AS "A Rendir Orig.::money",
       printf('%.2f', sum(r.Rendido)) AS "Rendido::money", printf('%.2f', sum(r.ARendir - r.Rendido)) AS "A Rendir::money",
       count(*) AS Reintegros,
       CASE WHEN max(julianday(getdate()) - julianday(r.PagadoFecha)) > 1 THEN '1' ELSE '0' END AS Vencido
  FROM PersonalReintegros r JOIN Personal p ON p.Legajo = r.Legajo
 WHERE r.Empresa = @E AND r.Estado = 'P' AND r.ARendir > r.Rendido AND r.PagadoFecha BETWEEN @D AND @H
 GROUP BY r.EmpresaLegajo, r.Legajo
 ORDER BY p.Apellido, p.Nombres;
