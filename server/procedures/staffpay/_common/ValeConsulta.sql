-- Reads @E and @N (company and number of a voucher). Answers the voucher's
-- row: the person, the parameter version, each item's quantity, unit value
-- (of that version), amount and block, the other expenses, the per-service
-- pay, the totals and its printed, paid and annulled states.
SELECT r.EmpresaLegajo, r.Legajo, coalesce(trim(p.Apellido) || ', ' || trim(p.Nombres), '') AS Nombre,
       coalesce(r.ItemParametro, 0) AS ItemParametro,
       r.DesayunoCant, r.AlmuerzoCant, r.MeriendaCant, r.CenaCant, r.CamaCant,
       r.DesayunoImp AS "DesayunoTotal::money", r.AlmuerzoImp AS "AlmuerzoTotal::money",
       r.MeriendaImp AS "MeriendaTotal::money", r.CenaImp AS "CenaTotal::money", r.CamaImp AS "CamaTotal::money",
       coalesce(g.ValorDesayuno, 0) AS "ValorDesayuno::money", coalesce(g.ValorAlmuerzo, 0) AS "ValorAlmuerzo::money",
       coalesce(g.ValorMerienda, 0) AS "ValorMerienda::money", coalesce(g.ValorCena, 0) AS "ValorCena::money",
       coalesce(g.ValorCama, 0) AS "ValorCama::money",
       r.OtrosDesc, r.OtrosImp AS "OtrosTotal::money", r.OtrosARendir,
       r.CobraServicio, r.ServicioCant AS CobraServicioCant, r.ServicioUni AS "CobraServicioUni::money",
       r.ServicioImp AS "CobraServicioTotal::money", r.MontoFijoPlantilla,
       r.Total, r.TotalAutorizado, r.TotalNoAutorizado, r.ModoCalculo,
       r.BloqueoDesayuno AS BloqueaDesayuno, r.BloqueoAlmuerzo AS BloqueaAlmuerzo, r.BloqueoMerienda AS BloqueaMerienda,
       r.BloqueoCena AS BloqueaCena, r.BloqueoCama AS BloqueaCama,
       CASE WHEN r.Estado = 'A' THEN '1' ELSE '0' END AS Anulado,
       coalesce(strftime('%d/%m/%Y %H:%M', r.AnuladoFecha), '') AS AnuladoFecha, coalesce(r.AnuladoUsuario, '') AS AnuladoUsuario,
       CASE WHEN r.Estado IN ('I', 'P') OR r.ImpresoFecha IS NOT NULL THEN '1' ELSE '0' END AS Impreso,
       r.Reimpresiones AS Reimpresion,
       coalesce(strftime('%d/%m/%Y %H:%M', r.ImpresoFecha), '') AS ImpresoFecha, coalesce(r.ImpresoUsuario, '') AS ImpresoUsuario,
       CASE WHEN r.Estado = 'P' OR r.PagadoFecha IS NOT NULL THEN '1' ELSE '0' END AS Cobrado,
       coalesce(r.PagadoUsuario, '') AS PagadoUsuario, coalesce(strftime('%d/%m/%Y %H:%M', r.PagadoFecha), '') AS PagadoFecha,
       coalesce(r.PagadoAgencia, '') AS PagadoAgencia,
       r.AltaUsuario, strftime('%d/%m/%Y %H:%M', r.AltaFecha) AS AltaFecha
  FROM PersonalReintegros r
  LEFT JOIN Personal p ON p.Legajo = r.Legajo
  LEFT JOIN ReintegrosParametros g ON g.Empresa = r.Empresa AND g.Item = r.ItemParametro
 WHERE r.Empresa = @E AND r.Numero = @N;
