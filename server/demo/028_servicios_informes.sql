-- The regulator lists of the coming days in every state the board tells
-- apart, with their PDFs from today on (some without one) and their state history; the
-- platform notices of the services that have left; and the driver-report
-- parameter, on for ZOL and off for RPA.

INSERT INTO ParametrosGeneralesTrafico (Empresa, Categoria, Parametro, Descripcion, IntEsCheck, ValorInt) VALUES
    ('ZOL', 'SEVE', 'ARHR', 'Ofrecer el informe RG 551 después de la hoja de ruta', '1', 1),
    ('RPA', 'SEVE', 'ARHR', 'Ofrecer el informe RG 551 después de la hoja de ruta', '1', 0);

-- The services that carry a list get a state of their own, so the alerts
-- count a few of each and the submenu offers every combination.
UPDATE Servicios
   SET CNRTListaEstado = substr('AAEEPFNTDZASRH', 1 + (ServicioId * 3) % 14, 1)
 WHERE CNRTListaEstado <> '';

INSERT INTO CNRT_Listas (ListaNro, ServicioId, Alta, PDF)
SELECT 400000 + s.ServicioId, s.ServicioId, min(datetime(s.Fecha, '-3 hours'), datetime(getdate(), '-2 hours')),
       CASE WHEN s.ServicioId % 4 <> 3 THEN CAST(
           replace(replace(replace(replace(replace('%PDF-1.4' || char(10) || '1 0 obj' || char(10) || '<< /Type /Catalog /Pages 2 0 R >>' || char(10) || 'endobj' || char(10) || '2 0 obj' || char(10) || '<< /Type /Pages /Kids [3 0 R] /Count 1 >>' || char(10) || 'endobj' || char(10) || '3 0 obj' || char(10) || '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>' || char(10) || 'endobj' || char(10) || '4 0 obj' || char(10) || '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>' || char(10) || 'endobj' || char(10) || '5 0 obj' || char(10) || '<< /Length 243 >>' || char(10) || 'stream' || char(10) || 'BT /F1 16 Tf 56 780 Td (Lista de Pasajeros CNRT - Lista N. LLLLLL) Tj ET' || char(10) || 'BT /F1 12 Tf 56 750 Td (Empresa EEE - Servicio SSSS) Tj ET' || char(10) || 'BT /F1 12 Tf 56 730 Td (Salida DD/MM/YYYY HH:NN) Tj ET' || char(10) || 'BT /F1 12 Tf 56 710 Td (Pasajeros declarados: PPP) Tj ET' || char(10) || 'endstream' || char(10) || 'endobj' || char(10) || 'xref' || char(10) || '0 6' || char(10) || '0000000000 65535 f ' || char(10) || '0000000009 00000 n ' || char(10) || '0000000058 00000 n ' || char(10) || '0000000115 00000 n ' || char(10) || '0000000241 00000 n ' || char(10) || '0000000311 00000 n ' || char(10) || 'trailer' || char(10) || '<< /Size 6 /Root 1 0 R >>' || char(10) || 'startxref' || char(10) || '605' || char(10) || '%%EOF' || char(10) || '',
               'LLLLLL', printf('%06d', 400000 + s.ServicioId)), 'EEE', s.Empresa), 'SSSS', s.Servicio),
               'DD/MM/YYYY HH:NN', strftime('%d/%m/%Y %H:%M', s.Fecha)), 'PPP', printf('%03d', s.Vendidos % 1000))
           AS BLOB) END
  FROM Servicios s
 WHERE s.CNRTListaEstado <> '' AND s.Fecha >= datetime(getdate(), 'start of day');

INSERT INTO CNRT_ListasEstados (ServicioId, ListaNro, Estado, Fecha, Usuario, Observacion)
SELECT s.ServicioId, 400000 + s.ServicioId, 'N', min(datetime(s.Fecha, '-6 hours'), datetime(getdate(), '-3 hours')), 'PROCESO',
       'Lista generada'
  FROM Servicios s WHERE s.CNRTListaEstado <> ''
UNION ALL
SELECT s.ServicioId, 400000 + s.ServicioId, 'E', min(datetime(s.Fecha, '-3 hours'), datetime(getdate(), '-2 hours')), 'PROCESO',
       'Lista enviada'
  FROM Servicios s WHERE s.CNRTListaEstado NOT IN ('', 'N')
UNION ALL
SELECT s.ServicioId, 400000 + s.ServicioId, s.CNRTListaEstado, min(datetime(s.Fecha, '-2 hours'), datetime(getdate(), '-1 hours')),
       'PROCESO',
       CASE s.CNRTListaEstado WHEN 'R' THEN 'Rechazada por el organismo' WHEN 'S' THEN 'Rectificada con errores'
                              WHEN 'H' THEN 'Actualización rechazada' ELSE 'Respuesta del organismo' END
  FROM Servicios s WHERE s.CNRTListaEstado NOT IN ('', 'N', 'E');

-- Entry to the platform half an hour before the departure, exit at it.
INSERT INTO ServiciosNotificacionesPlataforma (ServicioId, Tipo, Plataforma, Fecha, Usuario)
SELECT s.ServicioId, t.Tipo, s.OrdenSalida, datetime(s.Fecha, t.Desfase), CASE WHEN s.ServicioId % 2 = 0 THEN 'DESPACH' ELSE 'SUPERV' END
  FROM Servicios s
 CROSS JOIN (SELECT 'I' AS Tipo, '-30 minutes' AS Desfase UNION ALL SELECT 'E', '+0 minutes') t
 WHERE s.Estado IN ('AC', 'VL') AND s.Fecha <= getdate() AND s.Fecha >= datetime(getdate(), '-3 days')
   AND (s.Notificado = 1 OR s.ServicioId % 3 <> 0)
   AND (t.Tipo = 'I' OR s.ServicioId % 5 <> 0);
UPDATE Servicios SET Notificado = 1
 WHERE ServicioId IN (SELECT ServicioId FROM ServiciosNotificacionesPlataforma);
