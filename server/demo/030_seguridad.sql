-- Demo users, their rights, the conditions of use, an alert and the branding
-- texts. Passwords are enciphered as the client sends them under the demo
-- installation's key and suffix: SUPERV / SUPER1, DESPACH / DESP01,
-- VENCIDO / VIEJA1.

INSERT INTO Zolm_ParametrosClave (DiasCambio, DiasAntes) VALUES (90, 7);

INSERT INTO Usuarios (Usuario, Clave, Legajo, Empresa, Nombre, AutorizadoA, PaqueteTuristico, FechaCambioClave) VALUES
  ('SUPERV',  'kjcoanpbbkomcngd', 1001, 'ZOL', 'Supervisor de Tráfico', 'TODAS', 1, datetime(getdate(), 'start of day', '-10 days')),
  ('DESPACH', 'loppcfikghfndfpo', 1003, 'ZOL', 'Despachante de Tráfico', 'ZOL', 0, datetime(getdate(), 'start of day', '-30 days')),
  ('VENCIDO', 'kmghhaceelnahnfg', 1005, 'ZOL', 'Usuario con la Clave Vencida', 'ZOL', 0, datetime(getdate(), 'start of day', '-120 days'));

INSERT INTO Seguridad_SubSistemas (Modulo, SubSistema, Descripcion) VALUES
  (2, 1, 'Principal'),
  (2, 2, 'Servicios en Venta'),
  (2, 3, 'Planificacion'),
  (2, 4, 'Planificacion Rutas'),
  (2, 5, 'Planificacion Recorridos'),
  (2, 6, 'Planificacion Calidades'),
  (2, 7, 'Plano Micro'),
  (2, 8, 'Otros Servicios'),
  (2, 9, 'Unidades'),
  (2, 10, 'Personal'),
  (2, 11, 'Informes'),
  (2, 12, 'Parametros Trafico'),
  (2, 13, 'Caja'),
  (2, 14, 'Reintegros'),
  (2, 15, 'Lista de Pasajeros Int.'),
  (2, 16, 'Agencias CtaCte Tabla Movim'),
  (2, 17, 'Personal Cta Cte'),
  (2, 18, 'Personal Cta Cte Tabla Movim');

-- The actions of the main window's buttons.
INSERT INTO Seguridad_Acciones (Accion, Descripcion) VALUES
  (1, 'Servicios En Venta'),
  (2, 'Unidades'),
  (3, 'Controles de Salida'),
  (4, 'Caja'),
  (5, 'Personal'),
  (6, 'Informes'),
  (7, 'Planificacion'),
  (8, 'Guardias'),
  (9, 'Parametros Trafico'),
  (10, 'Configurar Reportes');

INSERT INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT 2, 1, Accion FROM Seguridad_Acciones;

-- The supervisor holds every right of the main window; the clerk the daily
-- boards; the user with the expired password only the services on sale.
INSERT INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, 2, 1, Accion FROM Seguridad_Acciones;
INSERT INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion) VALUES
  ('ZOL', 1003, 2, 1, 1),
  ('ZOL', 1003, 2, 1, 2),
  ('ZOL', 1003, 2, 1, 3),
  ('ZOL', 1003, 2, 1, 5),
  ('ZOL', 1003, 2, 1, 8),
  ('ZOL', 1005, 2, 1, 1);

INSERT INTO Zolm_Condiciones (CondicionId, Modulo, DocumentoHTML, Vigente) VALUES
  (1, 'T', 'CondicionesDeUso.html', 'S');
INSERT INTO Zolm_CondicionesLeidas (Usuario, CondicionId, Fecha)
SELECT Usuario, 1, datetime(getdate(), 'start of day', '-200 days') FROM Usuarios;

INSERT INTO Zolm_Alertas (AlertaId, Usuario, Agencia, Modulo, Tipo, Texto, Gravedad, Titulo, Continuacion, Desde, Hasta) VALUES
  (1, 'DESPACH', NULL, 'T', 'M',
   'Recuerde registrar los controles de salida|antes de cada partida.', 64, 'Aviso de Tráfico', 'S',
   datetime(getdate(), 'start of day', '-1 day'), datetime(getdate(), 'start of day', '+10 years'));

INSERT INTO Zolm_Modulos (Modulo, Nombre, VersionServidor, VersionMinima, URLActModulo, VersionActualizador,
                          URLActualizador) VALUES
  (2, 'Zolm - Trafico', '3.48.00.02', '3.00.00.00', '', '0', '');

INSERT INTO Zolm_OpcionesMenu (Opcion, Valor) VALUES ('MostrarGuardias', 1);

INSERT INTO Zolm_Copyright (Actualizado, Copyright, Empresa, Direccion, Telefono, Web) VALUES
  ('2026.12', 'Copyright © Zolm Sistemas. Todos los derechos reservados.', 'Zolm Sistemas S.A.',
   'Av. Corrientes 1234, Buenos Aires', '(011) 4321-5678', 'https://www.zolm.com.ar');
