-- Expense parameters of both companies (Zolm Bus with three versions, the
-- last in force), what each reimbursement template pays, staff paid per
-- service, and trip vouchers in every state for the services whose vouchers
-- are issued, some with amounts still to be accounted for.

INSERT INTO ReintegrosParametros (Empresa, Item, ValorDesayuno, ValorAlmuerzo, ValorMerienda, ValorCena,
    CobraDesayuno, CobraAlmuerzo, CobraMerienda, CobraCena, NoCobraDesayuno, NoCobraAlmuerzo, NoCobraMerienda, NoCobraCena,
    CamaDesde1, CamaHasta1, CamaValor1, CamaDesde2, CamaHasta2, CamaValor2, CamaDesde3, CamaValor3,
    CamaAdicional, CamaAdicionalDesde, CamaAdicionalHasta, CamaAdicionalValor, ValorCama,
    BloqueaDesayuno, BloqueaAlmuerzo, BloqueaMerienda, BloqueaCena, BloqueaCama, ModoCalculo, OtrosGastos,
    Reimpresion, MasdeunReintegro, ImpresionMuestraLista, AltaFecha, AltaUsuario) VALUES
  ('ZOL', 1, 900, 2800, 900, 2800, '08:00', '12:30', '17:00', '21:00', '09:00', '13:30', '18:00', '22:00',
   2, 8, 2000, 8, 16, 4000, 16, 8000, '0', '00:00', '00:00', 0, 6000,
   '0', '0', '0', '0', '0', 'H', 'N', '0', '0', '0', datetime(date(getdate()), '-400 days', '+10 hours'), 'SUPERV'),
  ('ZOL', 2, 1200, 3600, 1200, 3600, '08:00', '12:30', '17:00', '21:00', '09:00', '13:30', '18:00', '22:00',
   2, 8, 2500, 8, 16, 5000, 16, 10000, '0', '00:00', '00:00', 0, 7500,
   '0', '0', '0', '0', '1', 'H', 'R', '1', '0', '0', datetime(date(getdate()), '-200 days', '+11 hours'), 'SUPERV'),
  ('ZOL', 3, 1500, 4500, 1500, 4500, '08:00', '12:30', '17:00', '21:00', '09:00', '13:30', '18:00', '22:00',
   2, 8, 3000, 8, 16, 6000, 16, 12000, '1', '06:00', '22:00', 5000, 8000,
   '0', '0', '0', '0', '0', 'H', 'R', '1', '0', '1', datetime(date(getdate()), '-30 days', '+9 hours'), 'SUPERV'),
  ('RPA', 1, 1300, 4000, 1300, 4000, '07:30', '12:00', '16:30', '20:30', '08:30', '13:00', '17:30', '21:30',
   3, 9, 2800, 9, 18, 5600, 18, 11000, '0', '00:00', '00:00', 0, 7000,
   '0', '0', '0', '0', '0', 'S', 'N', '0', '1', '0', datetime(date(getdate()), '-90 days', '+10 hours'), 'SUPERV');

INSERT INTO ReintegrosOpciones (Empresa, OtrosARendirOpcional, Compensacion) VALUES ('ZOL', '1', '1'), ('RPA', '0', '0');

UPDATE Reintegros_Plantillas SET DesayunoCant = 1, AlmuerzoCant = 1, CenaCant = 1, MontoFijo = 500,
       Observaciones = 'Servicios diurnos de hasta 14 horas' WHERE Empresa = 'ZOL' AND Codigo = 'LD';
UPDATE Reintegros_Plantillas SET DesayunoCant = 1, CenaCant = 1, CamaCant = 1, MontoFijo = 800,
       Observaciones = 'Servicios que salen de noche' WHERE Empresa = 'ZOL' AND Codigo = 'NOC';
UPDATE Reintegros_Plantillas SET DesayunoCant = 2, AlmuerzoCant = 2, MeriendaCant = 1, CenaCant = 2, CamaCant = 1,
       MontoFijo = 2500, Observaciones = 'Incluye gastos de frontera' WHERE Empresa = 'ZOL' AND Codigo = 'INT';
UPDATE Reintegros_Plantillas SET AlmuerzoCant = 1, CenaCant = 1, MontoFijo = 300 WHERE Empresa = 'RPA' AND Codigo = 'SUR';
UPDATE Reintegros_Plantillas SET AlmuerzoCant = 1, MeriendaCant = 1, MontoFijo = 200 WHERE Empresa = 'RPA' AND Codigo = 'COS';
INSERT INTO Reintegros_Plantillas (Empresa, Codigo, Descripcion, Observaciones, DesayunoCant, AlmuerzoCant, CenaCant, MontoFijo, Anulada)
VALUES ('ZOL', 'VER', 'Temporada de verano 2024', 'Reemplazada por LD', 1, 1, 1, 400, '1');

-- Auxiliaries of Rápido Pampeano on a fixed amount per service.
UPDATE Personal SET CobraServicio = '1', CobraServicioImporte = 9500 WHERE Empresa = 'RPA' AND Funcion = 'Auxiliar';

-- A voucher for each one the board counts: printed on printed services,
-- otherwise issued, paid (with other expenses to account for, some of it
-- still pending) or annulled by its number.
INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, ItemParametro,
    DesayunoCant, DesayunoImp, AlmuerzoCant, AlmuerzoImp, CenaCant, CenaImp, OtrosDesc, OtrosImp, OtrosARendir,
    TotalAutorizado, Total, ARendir, Rendido, Estado, AltaFecha, AltaUsuario)
SELECT s.Empresa, v.ValeId, v.ServicioId, coalesce(v.Empresa, s.Empresa), v.Legajo,
       (SELECT max(Item) FROM ReintegrosParametros p WHERE p.Empresa = s.Empresa),
       1, 1500, 1, 4500, 1, 4500,
       CASE WHEN v.ValeId % 5 = 3 THEN 'Peajes y combustible' ELSE '' END,
       CASE WHEN v.ValeId % 5 = 3 THEN 2500 ELSE 0 END, CASE WHEN v.ValeId % 5 = 3 THEN '1' ELSE '0' END,
       10500 + CASE WHEN v.ValeId % 5 = 3 THEN 2500 ELSE 0 END, 10500 + CASE WHEN v.ValeId % 5 = 3 THEN 2500 ELSE 0 END,
       CASE WHEN v.ValeId % 5 = 3 THEN 2500 ELSE 0 END, CASE WHEN v.ValeId % 10 = 3 THEN 1000 ELSE 0 END,
       CASE WHEN s.Reintegros = 'I' THEN 'I' WHEN v.ValeId % 5 = 3 THEN 'P' WHEN v.ValeId % 5 = 4 THEN 'A' ELSE 'E' END,
       v.Alta, 'SUPERV'
  FROM ServiciosReintegrosVales v JOIN Servicios s ON s.ServicioId = v.ServicioId;
INSERT INTO PersonalReintegrosItems (Empresa, Numero, Item, EmpresaServicio, Servicio, FechaServicio, IR, FR, Salida, Llegada, Plantilla)
SELECT r.Empresa, r.Numero, 1, s.Empresa, s.Servicio, s.Fecha, '1', '1', s.Fecha, coalesce(s.Llegada, s.Fecha), s.PlantillaReintegros
  FROM PersonalReintegros r JOIN Servicios s ON s.ServicioId = r.ServicioId;
