-- The recorded changes of commission marks of service @HistServicioId, or of
-- model @HistModelo of company @HistEmpresa, newest first.
SELECT h.Id AS "Id::int", strftime('%d/%m/%Y %H:%M', h.Fecha) AS "Fecha::varchar(16)", h.Usuario AS "Usuario::varchar(20)",
       (SELECT count(*) FROM Agencias_Empresas_HistDet d WHERE d.Id = h.Id) AS "Agencias::int"
  FROM Agencias_Empresas_Hist h
 WHERE h.ServicioId = @HistServicioId OR (h.Empresa = @HistEmpresa AND h.Modelo = @HistModelo)
 ORDER BY h.Fecha DESC, h.Id DESC;
