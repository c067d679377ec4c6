-- The passenger of every ticket the demo sold (one per sold seat stretch
-- from three days ago to two weeks ahead, the open tickets and the one sold
-- on board), with accents, foreign documents, minors and addresses holding
-- ";"; the regulator lists' states with their names, the number the
-- regulator gave each list it took, the passengers each list declared (its
-- service's tickets in force, a ticket issued on a pass coupon among them)
-- and the regulator's replies: accepted with a message, rejected with
-- passenger and service errors, rectified with errors in the two-dimensional
-- code, an update refused by the web service and a list sent with
-- differences.

INSERT INTO CNRT_ListasEstadosTipos (Estado, Descripcion) VALUES
    ('A', 'Aceptada'), ('D', 'Enviada con diferencias'), ('E', 'Enviada'), ('F', 'Pendiente de rectificación'),
    ('H', 'Actualización rechazada'), ('N', 'Sin enviar'), ('P', 'Pendiente de envío'), ('R', 'Rechazada'),
    ('S', 'Rectificada con errores'), ('T', 'En tránsito'), ('Z', 'Pendiente de actualización');

INSERT INTO TiposDocumentoCNRT (TipoDocumento, Codigo, Descripcion) VALUES
    ('DN', 1, 'DNI'), ('PA', 2, 'Pasaporte'), ('CI', 3, 'Cédula de Identidad'), ('LE', 4, 'Libreta de Enrolamiento');

CREATE TEMP TABLE DemoNombres (n INTEGER PRIMARY KEY, Nombre TEXT, Sexo TEXT);
INSERT INTO DemoNombres (n, Nombre, Sexo) VALUES
    (0, 'María José', 'F'), (1, 'Martín', 'M'), (2, 'Lucía', 'F'), (3, 'Agustín', 'M'), (4, 'Sofía', 'F'),
    (5, 'Joaquín', 'M'), (6, 'Inés', 'F'), (7, 'Tomás', 'M'), (8, 'Mónica', 'F'), (9, 'Ramón', 'M'),
    (10, 'Verónica', 'F'), (11, 'Nicolás', 'M'), (12, 'Ángela', 'F'), (13, 'Germán', 'M'), (14, 'Belén', 'F'),
    (15, 'Matías', 'M'), (16, 'Florencia', 'F'), (17, 'Sebastián', 'M'), (18, 'Noelia', 'F'), (19, 'Hernán', 'M');
CREATE TEMP TABLE DemoApellidos (n INTEGER PRIMARY KEY, Apellido TEXT);
INSERT INTO DemoApellidos (n, Apellido) VALUES
    (0, 'González'), (1, 'Rodríguez'), (2, 'Fernández'), (3, 'López'), (4, 'Martínez'), (5, 'Pérez'),
    (6, 'Gómez'), (7, 'Sánchez'), (8, 'Díaz'), (9, 'Álvarez'), (10, 'Romero'), (11, 'Suárez'), (12, 'Benítez'),
    (13, 'Muñoz'), (14, 'Peña'), (15, 'Ibáñez'), (16, 'Castaño'), (17, 'Giménez'), (18, 'Acuña'), (19, 'O''Connor'),
    (20, 'Núñez'), (21, 'Cabañas'), (22, 'Ruiz Díaz'), (23, 'Villaseñor');
CREATE TEMP TABLE DemoCalles (n INTEGER PRIMARY KEY, Calle TEXT);
INSERT INTO DemoCalles (n, Calle) VALUES
    (0, 'Av. Corrientes'), (1, 'Belgrano'), (2, 'San Martín'), (3, 'Av. Rivadavia'), (4, 'Güemes'),
    (5, 'Av. Colón'), (6, 'Mitre'), (7, 'Entre Ríos'), (8, 'Peñaloza'), (9, 'Av. Perón');

CREATE TEMP TABLE DemoPasajeros AS
SELECT b.Empresa, b.Boleto, b.ServicioId,
       ROW_NUMBER() OVER (PARTITION BY b.ServicioId ORDER BY b.Butaca, b.Boleto) AS Orden,
       (coalesce(b.ServicioId, 0) * 7 + b.Butaca * 13 + b.Boleto % 1000) AS h
  FROM Boletos b;

INSERT INTO BoletosPasajeros (Empresa, Boleto, Apellido, Nombre, Email, Telefono, Domicilio, TipoDocumento,
                              NumDocumento, Sexo, Nacionalidad, Menor, EsAbono)
SELECT p.Empresa, p.Boleto, a.Apellido, n.Nombre,
       CASE WHEN p.h % 4 = 0 THEN '' ELSE lower(replace(replace(replace(replace(replace(replace(
            substr(n.Nombre, 1, instr(n.Nombre || ' ', ' ') - 1) || '.' || replace(a.Apellido, ' ', ''),
            'á', 'a'), 'é', 'e'), 'í', 'i'), 'ó', 'o'), 'ú', 'u'), 'ñ', 'n')) || '@correo.com.ar' END,
       CASE WHEN p.h % 5 = 0 THEN '' ELSE printf('11 %04d-%04d', 4000 + p.h % 5000, p.h * 37 % 10000) END,
       c.Calle || ' ' || (100 + p.h % 3900) ||
           CASE WHEN p.h % 6 = 0 THEN '; ' || (1 + p.h % 12) || '° ' || char(65 + p.h % 6) ELSE '' END,
       CASE WHEN p.h % 17 = 0 THEN 'PA' WHEN p.h % 13 = 0 THEN 'CI' ELSE 'DN' END,
       CASE WHEN p.h % 17 = 0 THEN printf('AB%07d', p.h * 131 % 10000000)
            ELSE printf('%d', 20000000 + p.h * 7919 % 25000000) END,
       n.Sexo,
       CASE WHEN p.h % 17 = 0 THEN 'Uruguaya' WHEN p.h % 13 = 0 THEN 'Paraguaya' WHEN p.h % 19 = 0 THEN 'Boliviana'
            ELSE 'Argentina' END,
       CASE WHEN p.h % 11 = 0 THEN '1' ELSE '0' END,
       CASE WHEN p.Orden = 3 AND p.ServicioId % 5 = 0 THEN 1 ELSE 0 END
  FROM DemoPasajeros p
  JOIN DemoNombres n ON n.n = p.h % 20
  JOIN DemoApellidos a ON a.n = (p.h / 3) % 24
  JOIN DemoCalles c ON c.n = (p.h / 7) % 10;

DROP TABLE DemoPasajeros;
DROP TABLE DemoNombres;
DROP TABLE DemoApellidos;
DROP TABLE DemoCalles;

-- A list the regulator took carries its number.
INSERT INTO CNRT_ListasNumeros (ListaNro, NroCNRT)
SELECT l.ListaNro, printf('CNRT-%08d', 20000000 + l.ListaNro * 3)
  FROM CNRT_Listas l JOIN Servicios s ON s.ServicioId = l.ServicioId
 WHERE s.CNRTListaEstado IN ('A', 'T', 'D', 'S', 'H');

INSERT INTO CNRT_ListasPasajeros (ListaNro, Orden, Empresa, Boleto)
SELECT l.ListaNro, ROW_NUMBER() OVER (PARTITION BY l.ListaNro ORDER BY b.Butaca, b.Boleto), b.Empresa, b.Boleto
  FROM CNRT_Listas l
  JOIN Boletos b ON b.ServicioId = l.ServicioId AND b.Anulado = 0 AND b.Devuelto = 0
  JOIN BoletosPasajeros p ON p.Empresa = b.Empresa AND p.Boleto = b.Boleto;

-- The regulator's replies to the states it answered.
UPDATE CNRT_ListasEstados
   SET XMLResponse = CASE Estado
       WHEN 'A' THEN '<?xml version="1.0" encoding="utf-8"?>' || char(13, 10) ||
            '<EnvioResult><errores /><mensajes><EnvioResultMessage><FieldMessage>Lista recibida y aceptada</FieldMessage>' ||
            '</EnvioResultMessage><EnvioResultMessage><FieldMessage>Número de lista asignado: ' ||
            (SELECT n.NroCNRT FROM CNRT_ListasNumeros n WHERE n.ListaNro = CNRT_ListasEstados.ListaNro) ||
            '</FieldMessage></EnvioResultMessage></mensajes></EnvioResult>'
       WHEN 'T' THEN '<EnvioResult><errores /><mensajes /></EnvioResult>'
       WHEN 'D' THEN '<EnvioResult><errores /><mensajes><EnvioResultMessage><FieldMessage>La cantidad de pasajeros ' ||
            'difiere de la declarada en la venta</FieldMessage></EnvioResultMessage></mensajes></EnvioResult>'
       WHEN 'R' THEN '<EnvioResult><errores><EnvioResultError><FieldName>NRO_DOC</FieldName>' ||
            '<FieldError>El número de documento no es válido</FieldError><PaxOrden>2</PaxOrden>' ||
            '<Boleto>' || (SELECT printf('%d', min(lp.Boleto)) FROM CNRT_ListasPasajeros lp
                           WHERE lp.ListaNro = CNRT_ListasEstados.ListaNro) ||
            '</Boleto><ErrorType>P</ErrorType></EnvioResultError><EnvioResultError><FieldName>DOMINIO</FieldName>' ||
            '<FieldError>El dominio no está habilitado para el servicio</FieldError><PaxOrden>0</PaxOrden>' ||
            '<Boleto>0</Boleto><ErrorType>S</ErrorType></EnvioResultError></errores>' ||
            '<mensajes><EnvioResultMessage><FieldMessage>Corrija los datos y reenvíe la lista</FieldMessage>' ||
            '</EnvioResultMessage></mensajes></EnvioResult>'
       WHEN 'S' THEN '<EnvioResult><errores><EnvioResultError><FieldName>QR</FieldName>' ||
            '<FieldError>El código bidimensional del boleto no coincide</FieldError><PaxOrden>1</PaxOrden>' ||
            '<Boleto>' || (SELECT printf('%d', max(lp.Boleto)) FROM CNRT_ListasPasajeros lp
                           WHERE lp.ListaNro = CNRT_ListasEstados.ListaNro) ||
            '</Boleto><ErrorType>B</ErrorType></EnvioResultError></errores></EnvioResult>'
       WHEN 'H' THEN '<EnvioResult><errores><EnvioResultError><FieldName>WS</FieldName>' ||
            '<FieldError>El servicio web no respondió a la actualización</FieldError><PaxOrden>0</PaxOrden>' ||
            '<Boleto>0</Boleto><ErrorType>W</ErrorType></EnvioResultError></errores><mensajes /></EnvioResult>'
       END
 WHERE Estado IN ('A', 'T', 'D', 'R', 'S', 'H') AND Usuario = 'PROCESO';
