-- The fields of the passengers' data rules, in the order the rules list them.
INSERT INTO PasajerosParametrosModelos (ModeloId, Campo, Orden) VALUES
    (1, 'Apellidos', 1), (2, 'Nombres', 2), (3, 'Tipo de Documento', 3), (4, 'Nº de Documento', 4),
    (5, 'Fecha de Nacimiento', 5), (6, 'Nacionalidad', 6), (7, 'Sexo', 7), (8, 'Teléfono', 8),
    (9, 'Estado Civil', 9), (10, 'E-Mail', 10);
