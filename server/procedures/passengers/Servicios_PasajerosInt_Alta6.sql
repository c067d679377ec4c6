-- Servicios_PasajerosInt_Alta6(@Empresa, @Servicio, @Fecha, @Vacio, @Lote)
-- Stores the session's passenger rows for the service: a modified row
-- updates its passenger (by identity, else by ticket) or adds it, and so
-- does a ticket's row as the list showed it from the sale while nothing of
-- it is stored yet, so every passenger the list shows is in the manifest; a
-- removed passenger added by hand is deleted with its pre-boarding; every
-- stored passenger keeps its order number. Birth dates come as dd/mm/yyyy.
-- Done, the answer's Mensaje names the tickets' rows left out (without the
-- passenger's name, or with a birth date that is no date) and why; '' when
-- none.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/PasajerosIntTmp.sql;
@include passengers/_common/FueraLinea_Clave.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Lista Pasajeros Int' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No existe el servicio' AS "@message" WHERE @ServicioId IS NULL;
SELECT 2 AS "@refuse", 'No posee permisos para modificar la lista de pasajeros internacionales' AS "@message" WHERE NOT @TieneDerecho;
SELECT 3 AS "@refuse", 'La fecha de nacimiento ' || t.FechaNacimiento || ' de ' || t.Nombre || ' no es válida' AS "@message"
  FROM PasajerosIntTmp t
 WHERE t.Estado = '1' AND t.FechaNacimiento <> ''
   AND (t.FechaNacimiento NOT GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]'
        OR date(substr(t.FechaNacimiento, 7, 4) || '-' || substr(t.FechaNacimiento, 4, 2) || '-' || substr(t.FechaNacimiento, 1, 2))
           IS NOT substr(t.FechaNacimiento, 7, 4) || '-' || substr(t.FechaNacimiento, 4, 2) || '-' || substr(t.FechaNacimiento, 1, 2))
 LIMIT 1;
SELECT 4 AS "@refuse", 'El pasajero ' || t.Identidad || ' no es de este servicio' AS "@message"
  FROM PasajerosIntTmp t
 WHERE CAST(t.Identidad AS INTEGER) > 0 AND t.Estado IN ('1', '2')
   AND NOT EXISTS (SELECT 1 FROM ServiciosPasajerosInt p WHERE p.Identidad = CAST(t.Identidad AS INTEGER) AND p.ServicioId = @ServicioId)
 LIMIT 1;
-- A ticket's row as the list showed it from the sale, nothing of it stored
-- yet (S), is stored as shown; one without the passenger's name or with a
-- birth date that is no date is left out and named in the answer.
UPDATE PasajerosIntTmp SET Estado = 'S'
 WHERE Estado = '0' AND CAST(Identidad AS INTEGER) <= 0 AND CAST(Boleto AS INTEGER) > 0;
UPDATE PasajerosIntTmp SET Estado = 'X'
 WHERE Estado = 'S'
   AND (trim(coalesce(Nombre, '')) = ''
        OR FechaNacimiento <> ''
           AND (FechaNacimiento NOT GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]'
                OR date(substr(FechaNacimiento, 7, 4) || '-' || substr(FechaNacimiento, 4, 2) || '-' || substr(FechaNacimiento, 1, 2))
                   IS NOT substr(FechaNacimiento, 7, 4) || '-' || substr(FechaNacimiento, 4, 2) || '-' || substr(FechaNacimiento, 1, 2)));
SELECT (SELECT group_concat(Motivo, '; ') FROM (
            SELECT 'el boleto ' || Boleto || ' (butaca ' || Butaca || ') '
                   || CASE WHEN trim(coalesce(Nombre, '')) = '' THEN 'no tiene el apellido y nombre del pasajero'
                           ELSE 'tiene la fecha de nacimiento ' || FechaNacimiento || ', que no es válida' END AS Motivo
              FROM PasajerosIntTmp WHERE Estado = 'X' ORDER BY CAST(Butaca AS INTEGER), Fila)) AS "@SinGrabar";
UPDATE PasajerosIntTmp SET Estado = '1' WHERE Estado = 'S';
-- Removed passengers added by hand, and removed repeats of a ticket.
DELETE FROM ServiciosPasajerosIntDatos
 WHERE Identidad IN (SELECT CAST(Identidad AS INTEGER) FROM PasajerosIntTmp WHERE Estado = '2' AND CAST(Identidad AS INTEGER) > 0);
DELETE FROM ServiciosPasajerosInt
 WHERE ServicioId = @ServicioId
   AND Identidad IN (SELECT CAST(Identidad AS INTEGER) FROM PasajerosIntTmp WHERE Estado = '2' AND CAST(Identidad AS INTEGER) > 0);
-- Modified ticket rows without identity find their passenger by ticket.
UPDATE PasajerosIntTmp
   SET Identidad = CAST((SELECT p.Identidad FROM ServiciosPasajerosInt p
                          WHERE p.ServicioId = @ServicioId AND p.Boleto = PasajerosIntTmp.Boleto) AS TEXT)
 WHERE Estado = '1' AND CAST(Identidad AS INTEGER) <= 0 AND CAST(Boleto AS INTEGER) > 0
   AND EXISTS (SELECT 1 FROM ServiciosPasajerosInt p WHERE p.ServicioId = @ServicioId AND p.Boleto = PasajerosIntTmp.Boleto);
-- New passengers: by ticket, or added by hand (kept under a ticket of their own).
INSERT INTO ServiciosPasajerosInt (ServicioId, Boleto, Butaca, Nombre, TipoDoc, NroDoc, Nacionalidad)
SELECT @ServicioId, CASE WHEN CAST(t.Boleto AS INTEGER) > 0 THEN t.Boleto ELSE 'N' || t.Fila || '-' || sesion() END,
       CAST(t.Butaca AS INTEGER), t.Nombre, t.TipoDoc, t.NroDoc, t.Nacionalidad
  FROM PasajerosIntTmp t WHERE t.Estado = '1' AND CAST(t.Identidad AS INTEGER) <= 0;
UPDATE PasajerosIntTmp
   SET Identidad = CAST((SELECT p.Identidad FROM ServiciosPasajerosInt p WHERE p.ServicioId = @ServicioId
                          AND p.Boleto = CASE WHEN CAST(PasajerosIntTmp.Boleto AS INTEGER) > 0 THEN PasajerosIntTmp.Boleto
                                              ELSE 'N' || PasajerosIntTmp.Fila || '-' || sesion() END) AS TEXT)
 WHERE Estado = '1' AND CAST(Identidad AS INTEGER) <= 0;
UPDATE ServiciosPasajerosInt SET Boleto = 'M' || Identidad
 WHERE ServicioId = @ServicioId AND Boleto LIKE 'N%-' || sesion();
UPDATE ServiciosPasajerosInt
   SET Nombre = (SELECT t.Nombre FROM PasajerosIntTmp t WHERE CAST(t.Identidad AS INTEGER) = ServiciosPasajerosInt.Identidad AND t.Estado = '1'),
       TipoDoc = (SELECT t.TipoDoc FROM PasajerosIntTmp t WHERE CAST(t.Identidad AS INTEGER) = ServiciosPasajerosInt.Identidad AND t.Estado = '1'),
       NroDoc = (SELECT t.NroDoc FROM PasajerosIntTmp t WHERE CAST(t.Identidad AS INTEGER) = ServiciosPasajerosInt.Identidad AND t.Estado = '1'),
       Nacionalidad = (SELECT t.Nacionalidad FROM PasajerosIntTmp t
                        WHERE CAST(t.Identidad AS INTEGER) = ServiciosPasajerosInt.Identidad AND t.Estado = '1')
 WHERE ServicioId = @ServicioId
   AND Identidad IN (SELECT CAST(Identidad AS INTEGER) FROM PasajerosIntTmp WHERE Estado = '1');
INSERT OR REPLACE INTO ServiciosPasajerosIntDatos (Identidad, Orden, FechaNacimiento, Ocupacion, Sexo, PaisResidencia, Telefono,
                                                   EstadoCivil, TipoDoc2, NroDoc2, Modificacion, Usuario)
SELECT CAST(t.Identidad AS INTEGER), CAST(t.Orden AS INTEGER),
       CASE WHEN t.FechaNacimiento IN ('', '01/01/1900') THEN NULL
            ELSE substr(t.FechaNacimiento, 7, 4) || '-' || substr(t.FechaNacimiento, 4, 2) || '-' || substr(t.FechaNacimiento, 1, 2)
                 || ' 00:00:00' END,
       t.Ocupacion, t.Sexo, t.PaisResidencia, t.Telefono, t.EstadoCivil, t.TipoDoc2, t.NroDoc2, getdate(), @UsuarioSesion
  FROM PasajerosIntTmp t WHERE t.Estado = '1' AND CAST(t.Identidad AS INTEGER) > 0;
-- The order numbers of rows kept as loaded.
UPDATE ServiciosPasajerosIntDatos
   SET Orden = (SELECT CAST(t.Orden AS INTEGER) FROM PasajerosIntTmp t
                 WHERE CAST(t.Identidad AS INTEGER) = ServiciosPasajerosIntDatos.Identidad AND t.Estado = '0')
 WHERE Identidad IN (SELECT CAST(Identidad AS INTEGER) FROM PasajerosIntTmp WHERE Estado = '0' AND CAST(Identidad AS INTEGER) > 0);
DELETE FROM PasajerosIntTmp;
SELECT 0 AS Error, coalesce('No se grabaron de la lista: ' || @SinGrabar || '.', '') AS Mensaje;
