-- Service kinds, service classes, qualities and seat maps of the demo companies.

INSERT INTO ServiciosTipos (Codigo, Descripcion, TipoHojaRuta, MuestraTransaccion, TopePasesTipo, TopePasesCantidad,
                            TopeReservasTipo, TopeReservasCantidad, TipoReintegros, TipoPasajerosInt) VALUES
    ('NO', 'Normal',        'N', 1, 'P', 4, 'R', 40, 'N', 'N'),
    ('RE', 'Refuerzo',      'N', 1, 'P', 2, 'R', 20, 'N', 'N'),
    ('IN', 'Internacional', 'I', 1, 'N', 0, 'R', 30, 'I', 'S'),
    ('EV', 'Eventual',      'E', 0, 'N', 0, 'N', 0,  'E', 'N'),
    ('DE', 'Desdoblamiento','N', 1, 'P', 2, 'R', 20, 'N', 'N');

-- Colours are Windows colour numbers: red + green * 256 + blue * 65536.
INSERT INTO Calidades (Calidad, Descripcion, Color) VALUES
    ('CAM', 'Cama',          128),
    ('SEM', 'Semicama',      32768),
    ('EJE', 'Ejecutivo',     8388608),
    ('SUI', 'Suite',         8388736),
    ('CCO', 'Cama Confort',  32896),
    ('COM', 'Común',         0);

INSERT INTO ServiciosClases (Empresa, Clase, Descripcion, Predeterminada) VALUES
    ('ZOL', 'SEM', 'Semicama',  1),
    ('ZOL', 'CAM', 'Cama',      0),
    ('ZOL', 'EJE', 'Ejecutivo', 0),
    ('RPA', 'COM', 'Común',     0),
    ('RPA', 'SEM', 'Semicama',  0);

INSERT INTO Distribuciones (Empresa, Distribucion, Descripcion, Pisos) VALUES
    ('ZOL', 1, 'Doble piso 60 asientos', 2),
    ('ZOL', 2, 'Piso simple 44 semicama', 1),
    ('ZOL', 3, 'Doble piso cinco clases', 2),
    ('RPA', 1, 'Piso simple 46 común', 1);

INSERT INTO DistribucionesCalidades (Empresa, Distribucion, Calidad, Orden, Asientos) VALUES
    ('ZOL', 1, 'CAM', 1, 12),
    ('ZOL', 1, 'SEM', 2, 48),
    ('ZOL', 2, 'SEM', 1, 44),
    ('ZOL', 3, 'SUI', 1, 6),
    ('ZOL', 3, 'CAM', 2, 10),
    ('ZOL', 3, 'CCO', 3, 8),
    ('ZOL', 3, 'EJE', 4, 12),
    ('ZOL', 3, 'SEM', 5, 20),
    ('RPA', 1, 'COM', 1, 46);
