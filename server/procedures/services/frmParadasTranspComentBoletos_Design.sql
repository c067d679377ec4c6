-- frmParadasTranspComentBoletos_Design(@Empresa)
-- Design procedure of the stop comments by carrier: the carrier companies
-- (those that run journeys), for the carrier combo.
SELECT 'cmbEmpresaTransportista' AS NombreControl;
SELECT e.Empresa AS "Empresa::char(3)", e.Nombre AS "Nombre::varchar(50)"
  FROM Empresas e
 WHERE e.Activa = 'S' AND EXISTS (SELECT 1 FROM RecorridosEmpresas r WHERE r.Empresa = e.Empresa)
 ORDER BY e.Empresa;
