-- Servicios_PasajerosInt_Preemb_Ins(@Lote)
-- Applies the session's pre-boarding rows: "A" marks the passenger
-- pre-boarded, anything else takes the mark back (a passenger deleted
-- meanwhile has none to take back). A row by ticket finds the
-- service's passenger of that ticket, or adds it.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/PreembarqueTmp.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Lista Pasajeros Int' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para preembarcar pasajeros' AS "@message"
 WHERE NOT @TieneDerecho AND EXISTS (SELECT 1 FROM PreembarqueTmp);
SELECT 2 AS "@refuse", 'El pasajero ' || t.Identidad || ' no existe' AS "@message"
  FROM PreembarqueTmp t
 WHERE coalesce(CAST(t.Identidad AS INTEGER), 0) > 0 AND t.Operacion = 'A'
   AND NOT EXISTS (SELECT 1 FROM ServiciosPasajerosInt p WHERE p.Identidad = CAST(t.Identidad AS INTEGER))
 LIMIT 1;
SELECT 3 AS "@refuse", 'No existe el servicio del pasajero ' || t.Nombre AS "@message"
  FROM PreembarqueTmp t
 WHERE coalesce(CAST(t.Identidad AS INTEGER), 0) <= 0
   AND NOT EXISTS (SELECT 1 FROM Servicios s WHERE s.Empresa = codigo(t.Empresa) AND s.Servicio = t.Servicio
                      AND strftime('%Y-%m-%d %H:%M', s.Fecha) = strftime('%Y-%m-%d %H:%M', fecha(t.Fecha)))
 LIMIT 1;
SELECT 4 AS "@refuse", 'No se encontró el pasajero ' || t.Nombre || ' del servicio' AS "@message"
  FROM PreembarqueTmp t JOIN Servicios s ON s.Empresa = codigo(t.Empresa) AND s.Servicio = t.Servicio
                                       AND strftime('%Y-%m-%d %H:%M', s.Fecha) = strftime('%Y-%m-%d %H:%M', fecha(t.Fecha))
 WHERE coalesce(CAST(t.Identidad AS INTEGER), 0) <= 0 AND t.Boleto = ''
   AND NOT EXISTS (SELECT 1 FROM ServiciosPasajerosInt p WHERE p.ServicioId = s.ServicioId AND p.Boleto LIKE 'M%' AND p.Nombre = t.Nombre)
 LIMIT 1;
CREATE TEMP TABLE IF NOT EXISTS PreembarquePorBoleto (Operacion TEXT, ServicioId INT, Boleto TEXT, Nombre TEXT);
DELETE FROM PreembarquePorBoleto;
INSERT INTO PreembarquePorBoleto
SELECT t.Operacion, s.ServicioId, t.Boleto, t.Nombre
  FROM PreembarqueTmp t JOIN Servicios s ON s.Empresa = codigo(t.Empresa) AND s.Servicio = t.Servicio
                                       AND strftime('%Y-%m-%d %H:%M', s.Fecha) = strftime('%Y-%m-%d %H:%M', fecha(t.Fecha))
 WHERE coalesce(CAST(t.Identidad AS INTEGER), 0) <= 0;
-- A ticket's passenger is added when missing; one added by hand is found by its name.
INSERT INTO ServiciosPasajerosInt (ServicioId, Boleto, Butaca, Nombre)
SELECT b.ServicioId, b.Boleto,
       coalesce((SELECT Butaca FROM Boletos WHERE ServicioId = b.ServicioId AND CAST(Boleto AS TEXT) = b.Boleto LIMIT 1), 0), b.Nombre
  FROM PreembarquePorBoleto b
 WHERE b.Boleto <> '' AND NOT EXISTS (SELECT 1 FROM ServiciosPasajerosInt p WHERE p.ServicioId = b.ServicioId AND p.Boleto = b.Boleto);
UPDATE PreembarqueTmp
   SET Identidad = CAST((SELECT p.Identidad FROM PreembarquePorBoleto b JOIN Servicios s ON s.ServicioId = b.ServicioId
                          JOIN ServiciosPasajerosInt p ON p.ServicioId = b.ServicioId
                                                      AND (p.Boleto = b.Boleto OR (b.Boleto = '' AND p.Boleto LIKE 'M%' AND p.Nombre = b.Nombre))
                         WHERE b.Boleto = PreembarqueTmp.Boleto AND b.Nombre = PreembarqueTmp.Nombre AND s.Empresa = codigo(PreembarqueTmp.Empresa)
                           AND s.Servicio = PreembarqueTmp.Servicio ORDER BY p.Identidad DESC LIMIT 1) AS TEXT)
 WHERE coalesce(CAST(Identidad AS INTEGER), 0) <= 0;
UPDATE ServiciosPasajerosInt
   SET Prebase = CASE WHEN (SELECT Operacion FROM PreembarqueTmp t WHERE t.Identidad = CAST(Identidad AS TEXT) LIMIT 1) = 'A'
                      THEN '1' ELSE '0' END,
       PrebaseFecha = getdate(), PrebaseUsuario = @UsuarioSesion
 WHERE CAST(Identidad AS TEXT) IN (SELECT Identidad FROM PreembarqueTmp);
DELETE FROM PreembarquePorBoleto;
DELETE FROM PreembarqueTmp;
SELECT 0 AS Error, '' AS Mensaje;
