-- Report models of the demo companies: the generic route sheet on the report
-- control, the route sheet of the outside reports program for thermal
-- printers (printer type 2), and the route-sheet window for model 7
-- (printer type 3).
INSERT INTO ReportesModelos (Empresa, ReporteID, SistemaOperativoID, TipoImpresoraID, ModeloID, Reporte, Descripcion) VALUES
    ('ZOL', 1, 0, 0, '1', 'HojaRutaGenerica.rpt', 'Hoja de ruta genérica'),
    ('ZOL', 1, 0, 2, '2', 'HojaRutaTermica_QR.rpt', 'Hoja de ruta térmica con código QR'),
    ('ZOL', 1, 0, 3, '7', 'HojaRutaMirn.rpt', 'Hoja de ruta por tramos'),
    ('RPA', 1, 0, 0, '1', 'HojaRutaGenerica.rpt', 'Hoja de ruta genérica'),
    ('RPA', 1, 0, 2, '2', 'HojaRutaTermica_QR.rpt', 'Hoja de ruta térmica con código QR');
