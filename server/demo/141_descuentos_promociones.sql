-- Discounts and payment forms on the services of the coming weeks, the active
-- promotions of both companies with their agencies and the services they
-- apply to.
INSERT INTO ServiciosDescuentos (ServicioId, Tipo)
SELECT s.ServicioId, d.Tipo
  FROM Servicios s JOIN Descuentos d ON d.Empresa = s.Empresa
 WHERE s.Estado = 'AC' AND s.Recorrido IS NOT NULL AND s.ServicioId % 3 = 0
   AND (d.Tipo IN ('JUB', 'DIS') OR (d.Tipo IN ('EST', 'DOC') AND s.ServicioId % 2 = 0));

INSERT INTO ServiciosFormasPago (ServicioId, Forma, Descuenta, Acumula)
SELECT s.ServicioId, f.Forma, CASE WHEN f.Forma = 'EFEC' THEN 'S' ELSE 'N' END, 'N'
  FROM Servicios s JOIN FormasPago f ON f.Empresa = s.Empresa
 WHERE s.Estado = 'AC' AND s.Recorrido IS NOT NULL AND s.ServicioId % 3 = 0
   AND (f.Forma <> 'DEBI' OR s.ServicioId % 2 = 0);

INSERT INTO TarifariosEspeciales (TarifarioId, Empresa, Nombre, Porcentaje, VigenciaDesde, VigenciaHasta, Activo) VALUES
    (101, 'ZOL', 'Temporada baja Córdoba', 15, date(getdate(), '-30 days'), date(getdate(), '+120 days'), 'S'),
    (102, 'ZOL', 'Compra anticipada 30 días', 20, date(getdate(), '-10 days'), date(getdate(), '+200 days'), 'S'),
    (103, 'ZOL', 'Fin de semana largo', 10, date(getdate()), date(getdate(), '+60 days'), 'S'),
    (104, 'ZOL', 'Invierno 2x1 (vencida)', 50, date(getdate(), '-200 days'), date(getdate(), '-20 days'), 'N'),
    (201, 'RPA', 'Costa atlántica', 12, date(getdate(), '-15 days'), date(getdate(), '+90 days'), 'S'),
    (202, 'RPA', 'Patagonia joven', 18, date(getdate()), date(getdate(), '+150 days'), 'S');

INSERT INTO TarifariosEspecialesAgencias (TarifarioId, Agencia, Usuario, Fecha)
SELECT t.TarifarioId, a.Agencia, 'SUPERV', date(getdate(), '-5 days')
  FROM TarifariosEspeciales t JOIN Agencias a ON a.Empresa = t.Empresa AND a.Activa = 'S'
 WHERE t.Activo = 'S' AND (a.EsTrafico = 'S' OR (t.TarifarioId + length(a.Agencia) + unicode(a.Agencia)) % 3 = 0);

INSERT INTO ServiciosTarifariosEspeciales (ServicioId, TarifarioId, Usuario, Fecha)
SELECT s.ServicioId,
       CASE s.Empresa WHEN 'ZOL' THEN 101 + s.ServicioId % 3 ELSE 201 + s.ServicioId % 2 END,
       'SUPERV', date(getdate(), '-3 days')
  FROM Servicios s
 WHERE s.Estado = 'AC' AND s.Recorrido IS NOT NULL AND (s.Promocion <> '' OR s.ServicioId % 5 = 0);
