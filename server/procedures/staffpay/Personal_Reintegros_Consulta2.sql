-- Personal_Reintegros_Consulta2(@Empresa, @Reintegro)
-- The whole of one voucher: its row, its services, the company's trip
-- closing switch, the values first proposed, its settlements and the
-- earlier vouchers deducted from it.
SELECT codigo(@Empresa) AS "@E", CAST(@Reintegro AS INT) AS "@N";
SELECT r.EmpresaLegajo, printf('%d', r.Legajo) AS Legajo, p.Apellido || ', ' || p.Nombres AS Nombre,
       strftime('%d/%m/%Y %H:%M', r.AltaFecha) AS AltaFecha, r.AltaUsuario, r.Tipo,
       r.DesayunoCant, printf('%.2f', CASE WHEN r.DesayunoCant > 0 THEN CAST(r.DesayunoImp AS REAL) / r.DesayunoCant ELSE 0 END) AS "ValorDesayuno::money",
       printf('%.2f', r.DesayunoImp) AS "DesayunoTotal::money", r.BloqueoDesayuno AS BloqueaDesayuno,
       r.AlmuerzoCant, printf('%.2f', CASE WHEN r.AlmuerzoCant > 0 THEN CAST(r.AlmuerzoImp AS REAL) / r.AlmuerzoCant ELSE 0 END) AS "ValorAlmuerzo::money",
       printf('%.2f', r.AlmuerzoImp) AS "AlmuerzoTotal::money", r.BloqueoAlmuerzo AS BloqueaAlmuerzo,
       r.MeriendaCant, printf('%.2f', CASE WHEN r.MeriendaCant > 0 THEN CAST(r.MeriendaImp AS REAL) / r.MeriendaCant ELSE 0 END) AS "ValorMerienda::money",
       printf('%.2f', r.MeriendaImp) AS "MeriendaTotal::money", r.BloqueoMerienda AS BloqueaMerienda,
       r.CenaCant, printf('%.2f', CASE WHEN r.CenaCant > 0 THEN CAST(r.CenaImp AS REAL) / r.CenaCant ELSE 0 END) AS "ValorCena::money",
       printf('%.2f', r.CenaImp) AS "CenaTotal::money", r.BloqueoCena AS BloqueaCena,
       r.CamaCant, printf('%.2f', CASE WHEN r.CamaCant > 0 THEN CAST(r.CamaImp AS REAL) / r.CamaCant ELSE 0 END) AS "ValorCama::money",
       printf('%.2f', r.CamaImp) AS "CamaTotal::money", r.BloqueoCama AS BloqueaCama,
       printf('%.2f', r.MontoFijoPlantilla) AS "MontoFijoPlantilla::money",
       r.ServicioCant AS CobraServicioCant, printf('%.2f', r.ServicioUni) AS "CobraServicioUni::money",
       printf('%.2f', r.ServicioImp) AS "CobraServicioTotal::money", r.CobraServicio,
       r.OtrosDesc, printf('%.2f', r.OtrosImp) AS "OtrosTotal::money", r.OtrosARendir,
       printf('%.2f', r.TotalAutorizado) AS "TotalAutorizado::money", printf('%.2f', r.TotalNoAutorizado) AS "TotalNoAutorizado::money",
       r.ModoCalculo,
       CASE WHEN r.ImpresoFecha IS NULL THEN '0' ELSE '1' END AS Impreso,
       coalesce(strftime('%d/%m/%Y %H:%M', r.ImpresoFecha), '') AS ImpresoFecha, r.ImpresoUsuario,
       printf('%d', r.Reimpresiones) AS Reimpresion,
       CASE WHEN r.Estado = 'P' THEN '1' ELSE '0' END AS Cobrado,
       coalesce(strftime('%d/%m/%Y %H:%M', r.PagadoFecha), '') AS PagadoFecha, r.PagadoUsuario, r.PagadoAgencia,
       CASE WHEN r.Estado = 'A' THEN '1' ELSE '0' END AS Anulado,
       coalesce(strftime('%d/%m/%Y %H:%M', r.AnuladoFecha), '') AS AnuladoFecha, r.AnuladoUsuario
  FROM PersonalReintegros r JOIN Personal p ON p.Legajo = r.Legajo
 WHERE r.Empresa = @E AND r.Numero = @N;
SELECT i.IR, i.FR, i.Servicio AS "Serv.", i.EmpresaServicio AS "Emp.",
       strftime('%d/%m/%Y', i.FechaServicio) AS Fecha, strftime('%H:%M', i.FechaServicio) AS Hora,
       i.Desde, i.Hasta, '' AS " ", i.Plantilla,
       coalesce(strftime('%d/%m/%Y', r.CierreFecha), '') AS FechaCV, coalesce(strftime('%H:%M', r.CierreFecha), '') AS HoraCV
  FROM PersonalReintegrosItems i JOIN PersonalReintegros r ON r.Empresa = i.Empresa AND r.Numero = i.Numero
 WHERE i.Empresa = @E AND i.Numero = @N
 ORDER BY i.Item;
SELECT coalesce((SELECT CierraVueltaAjuste FROM ReintegrosOpciones WHERE Empresa = @E), '0') AS CierraVueltaAjuste;
SELECT DesayunoCant AS DesayunoCantidad, printf('%.2f', DesayunoImp) AS "DesayunoTotal::money", DesayunoBloqueado AS DesayunoBloqueo,
       AlmuerzoCant AS AlmuerzoCantidad, printf('%.2f', AlmuerzoImp) AS "AlmuerzoTotal::money", AlmuerzoBloqueado AS AlmuerzoBloqueo,
       MeriendaCant AS MeriendaCantidad, printf('%.2f', MeriendaImp) AS "MeriendaTotal::money", MeriendaBloqueado AS MeriendaBloqueo,
       CenaCant AS CenaCantidad, printf('%.2f', CenaImp) AS "CenaTotal::money", CenaBloqueado AS CenaBloqueo,
       CamaCant AS CamaCantidad, printf('%.2f', CamaImp) AS "CamaTotal::money", CamaBloqueado AS CamaBloqueo,
       printf('%.2f', MontoFijoPlantilla) AS "MontoFijoTotal::money"
  FROM PersonalReintegrosDiferencias WHERE Empresa = @E AND Numero = @N;
SELECT printf('%d', CabeceraId) AS Id, strftime('%d/%m/%Y', Fecha) AS Fecha, printf('%.2f', Monto) AS "Monto::money", Usuario
  FROM PersonalRendiciones WHERE Empresa = @E AND Numero = @N ORDER BY CabeceraId;
SELECT printf('%d', c.NumeroCompensado) AS Numero, strftime('%d/%m/%Y', o.AltaFecha) AS AltaFecha,
       printf('%.2f', o.TotalAutorizado) AS "Importe::money", printf('%.2f', c.Monto) AS "Monto::money",
       printf('%.2f', o.OtrosImp) AS "OtrosTotal::money"
  FROM PersonalReintegrosCompensaciones c
  JOIN PersonalReintegros o ON o.Empresa = c.Empresa AND o.Numero = c.NumeroCompensado
 WHERE c.Empresa = @E AND c.Numero = @N ORDER BY c.Id;
