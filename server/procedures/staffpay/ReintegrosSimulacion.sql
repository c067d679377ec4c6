-- ReintegrosSimulacion(@ServicioId, @PersonalId)
-- The reimbursement of a staff member on a service as it would be paid
-- today: the quantities of the person's first voucher on it (not annulled)
-- valued with the expense parameters in force of the service's company.
SELECT CAST(nullif(trim(coalesce(@ServicioId, '')), '') AS INT) AS "@Id",
       CAST(nullif(trim(coalesce(@PersonalId, '')), '') AS INT) AS "@PL";
SELECT s.Empresa AS "@E" FROM Servicios s WHERE s.ServicioId = @Id;
SELECT coalesce((SELECT max(Item) FROM ReintegrosParametros WHERE Empresa = @E), 0) AS "@Item";
SELECT r.DesayunoCant, r.AlmuerzoCant, r.MeriendaCant, r.CenaCant, r.CamaCant,
       coalesce(g.ValorDesayuno, 0) AS "ValorDesayuno::money", coalesce(g.ValorAlmuerzo, 0) AS "ValorAlmuerzo::money",
       coalesce(g.ValorMerienda, 0) AS "ValorMerienda::money", coalesce(g.ValorCena, 0) AS "ValorCena::money",
       coalesce(g.ValorCama, 0) AS "ValorCama::money",
       r.DesayunoCant * coalesce(g.ValorDesayuno, 0) AS "DesayunoTotal::money",
       r.AlmuerzoCant * coalesce(g.ValorAlmuerzo, 0) AS "AlmuerzoTotal::money",
       r.MeriendaCant * coalesce(g.ValorMerienda, 0) AS "MeriendaTotal::money",
       r.CenaCant * coalesce(g.ValorCena, 0) AS "CenaTotal::money",
       CASE WHEN r.CamaCant > 0 THEN r.CamaCant * coalesce(g.ValorCama, 0) ELSE r.CamaImp END AS "CamaTotal::money",
       coalesce(g.BloqueaDesayuno, r.BloqueoDesayuno) AS BloqueaDesayuno, coalesce(g.BloqueaAlmuerzo, r.BloqueoAlmuerzo) AS BloqueaAlmuerzo,
       coalesce(g.BloqueaMerienda, r.BloqueoMerienda) AS BloqueaMerienda, coalesce(g.BloqueaCena, r.BloqueoCena) AS BloqueaCena,
       coalesce(g.BloqueaCama, r.BloqueoCama) AS BloqueaCama,
       r.OtrosDesc, r.OtrosImp AS "OtrosTotal::money", r.OtrosARendir, r.CobraServicio,
       r.ServicioCant AS CobraServicioCant, r.ServicioUni AS "CobraServicioUni::money", r.ServicioImp AS "CobraServicioTotal::money",
       r.MontoFijoPlantilla, r.ModoCalculo
  FROM PersonalReintegros r
  LEFT JOIN ReintegrosParametros g ON g.Empresa = @E AND g.Item = @Item
 WHERE r.ServicioId = @Id AND r.Legajo = @PL AND r.Estado <> 'A'
 ORDER BY r.Numero
 LIMIT 1;
