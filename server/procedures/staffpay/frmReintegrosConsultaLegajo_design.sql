-- frmReintegrosConsultaLegajo_design(@Empresa, @LegEmpresa, @Legajo)
-- A person's paid vouchers of the company still to be accounted for: the
-- header, then the vouchers (the fifth column hidden, the ninth the amount
-- pending), marked overdue when paid more than a day ago.
SELECT codigo(@Empresa) AS "@E", codigo(@LegEmpresa) AS "@PE", CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@PL";
SELECT coalesce((SELECT Empresa || ' ' || Nombre FROM Empresas WHERE Empresa = @PE), @PE) AS EmpCod,
       coalesce((SELECT Empresa || ' ' || Nombre FROM Empresas WHERE Empresa = @E), @E) AS Empresa,
       coalesce((SELECT printf('%d', Legajo) || ' - ' || Apellido || ', ' || Nombres FROM Personal WHERE Legajo = @PL), '') AS Legajo;
SELECT printf('%d', r.Numero) AS Numero, strftime('%d/%m/%Y', r.AltaFecha) AS Fecha,
       coalesce(s.Servicio, '') AS "Serv.", coalesce(strftime('%d/%m/%Y %H:%M', s.Fecha), '') AS Salida,
       r.Empresa AS "Oculta", coalesce(strftime('%d/%m/%Y %H:%M', r.PagadoFecha), '') AS "Pago Fecha",
       printf('%.2f', r.TotalAutorizado) AS "Autorizado::money", printf('%.2f', r.Rendido) AS "Rendido::money",
       printf('%.2f', r.ARendir - r.Rendido) AS "A Rendir::money",
       CASE WHEN julianday(getdate()) - julianday(r.PagadoFecha) > 1 THEN '1' ELSE '0' END AS Vencido,
       printf('%d', r.Legajo) AS Legajo, r.Empresa, r.EmpresaLegajo AS "Emp Legajo"
  FROM PersonalReintegros r LEFT JOIN Servicios s ON s.ServicioId = r.ServicioId
 WHERE r.Empresa = @E AND r.EmpresaLegajo = @PE AND r.Legajo = @PL AND r.Estado = 'P' AND r.ARendir > r.Rendido
 ORDER BY r.AltaFecha, r.Numero;
