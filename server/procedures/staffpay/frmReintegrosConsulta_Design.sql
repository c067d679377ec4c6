-- frmReintegrosConsulta_Design(@Usuario)
-- Whether the user may reprint settlements from the voucher view, in the
-- administration, traffic and sales modules.
SELECT CASE WHEN EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = upper(@Usuario)) THEN 1 ELSE 0 END AS AdministracionReimprimir;
SELECT CASE WHEN EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = upper(@Usuario)) THEN 1 ELSE 0 END AS TraficoReimprimir;
SELECT 0 AS VentasReimprimir;
