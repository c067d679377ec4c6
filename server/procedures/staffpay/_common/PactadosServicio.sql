-- The three result sets of the agreed values offered to service @S: its
-- header (company, code, departure, agreed hours and kilometres now), then
-- the agreed kilometres and the agreed hours its company keeps between the
-- first and the last stop of its journey. No header row for a service that
-- does not exist. Sets @Emp, @O, @D.
SELECT (SELECT e.rowid FROM Servicios s JOIN Empresas e ON e.Empresa = s.Empresa WHERE s.ServicioId = @S) AS "@Emp",
       (SELECT rp.Parada FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
         WHERE s.ServicioId = @S ORDER BY rp.Orden LIMIT 1) AS "@O",
       (SELECT rp.Parada FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
         WHERE s.ServicioId = @S ORDER BY rp.Orden DESC LIMIT 1) AS "@D";
SELECT s.Empresa AS "ServicioEmpresa::char(3)", s.Servicio AS "ServicioCodigo::char(4)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "ServicioFecha::varchar(16)",
       printf('%.2f', s.HorasPactadas) AS "HorasPactadas::varchar(12)", printf('%.2f', s.KmsPactados) AS "KmPactados::varchar(12)"
  FROM Servicios s WHERE s.ServicioId = @S;
SELECT Id AS "Id::int", KmPactados, Comentario, Anulado FROM Empresas_Paradas_Km_Pactados
 WHERE EmpresaId = @Emp AND ParadaOrigen = @O AND ParadaDestino = @D ORDER BY Id;
SELECT Id AS "Id::int", HorasPactados, Comentario, Anulado FROM Empresas_Paradas_Horas_Pactadas
 WHERE EmpresaId = @Emp AND ParadaOrigen = @O AND ParadaDestino = @D ORDER BY Id;
