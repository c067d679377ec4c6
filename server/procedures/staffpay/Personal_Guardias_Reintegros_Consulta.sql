-- Personal_Guardias_Reintegros_Consulta(@Empresa, @Reintegro)
-- A guard voucher in full: the voucher, the guard shifts it pays, the
-- company's pending-settlement switch and the values first proposed for it.
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(nullif(trim(coalesce(@Reintegro, '')), '') AS INT) AS "@N";
@include staffpay/_common/ValeConsulta.sql;
SELECT g.Codigo, g.Descripcion, strftime('%d/%m/%Y %H:%M', gp.Desde) AS Desde,
       coalesce(strftime('%d/%m/%Y %H:%M', gp.CierreFecha), '') AS Hasta,
       r.AltaUsuario, strftime('%d/%m/%Y %H:%M', r.AltaFecha) AS AltaFecha,
       CASE WHEN r.Estado = 'A' THEN 'Si' ELSE 'No' END AS Anulado, g.AgenciaTrafico AS "O.Trf.", g.Empresa AS Emp
  FROM PersonalGuardiasReintegrosItems i
  JOIN PersonalReintegros r ON r.Empresa = i.Empresa AND r.Numero = i.Numero
  JOIN GuardiasPersonal gp ON gp.Id = i.GuardiasPersonalId
  JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
 WHERE i.Empresa = @E AND i.Numero = @N
 ORDER BY i.Item;
SELECT coalesce((SELECT CierraVueltaAjuste FROM ReintegrosOpciones WHERE Empresa = @E), '0') AS CierraVueltaAjuste;
SELECT DesayunoCant AS DesayunoCantidad, AlmuerzoCant AS AlmuerzoCantidad, MeriendaCant AS MeriendaCantidad,
       CenaCant AS CenaCantidad, CamaCant AS CamaCantidad,
       DesayunoImp AS "DesayunoTotal::money", AlmuerzoImp AS "AlmuerzoTotal::money", MeriendaImp AS "MeriendaTotal::money",
       CenaImp AS "CenaTotal::money", CamaImp AS "CamaTotal::money"
  FROM PersonalReintegrosDiferencias WHERE Empresa = @E AND Numero = @N;
