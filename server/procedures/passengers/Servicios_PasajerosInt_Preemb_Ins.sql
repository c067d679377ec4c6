-- Servicios_PasajerosInt_Preemb_Ins(@Lote)
-- Applies the session's pre-boarding rows: "A" marks the passenger
-- pre-boarded, anything else takes the mark back.
@include passengers/_comun/PreembarqueTmp.sql;
SELECT (SELECT Usuario FROM PreembarqueTmp LIMIT 1) AS "@Usuario";
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Lista Pasajeros Int' AS "@AccionDerecho";
@include pricing/_comun/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para preembarcar pasajeros' AS "@message" WHERE NOT @TieneDerecho;
SELECT 2 AS "@refuse", 'El pasajero ' || t.Identidad || ' no existe' AS "@message"
  FROM PreembarqueTmp t WHERE NOT EXISTS (SELECT 1 FROM ServiciosPasajerosInt p WHERE CAST(p.Identidad AS TEXT) = t.Identidad)
 LIMIT 1;
UPDATE ServiciosPasajerosInt
   SET Prebase = CASE WHEN (SELECT Operacion FROM PreembarqueTmp t WHERE t.Identidad = CAST(Identidad AS TEXT) LIMIT 1) = 'A'
                      THEN '1' ELSE '0' END,
       PrebaseFecha = getdate(), PrebaseUsuario = @Usuario
 WHERE CAST(Identidad AS TEXT) IN (SELECT Identidad FROM PreembarqueTmp);
DELETE FROM PreembarqueTmp;
SELECT 0 AS Error, '' AS Mensaje;
