-- The reservation bounds of the demo companies, and the caps of two models.

INSERT INTO TopeReservasOpciones (Empresa, Maximo, Unidad, UnidadRuta, MaxLimite) VALUES
    ('ZOL', 48, 'H', 'H', 180), ('RPA', 2, 'D', 'H', 120);

INSERT INTO TopesReservas (Empresa, Modelo, Distribucion, Tiempo, TipoTiempo, Cantidad, Porcentaje, Limite, Anulado,
                           TiempoRuta, TipoTiempoRuta, CantidadRuta, PorcentajeRuta, AltaUsuario, AltaFecha)
SELECT Empresa, Modelo, Distribucion, 24, 'H', 10, 0, 60, 0, 2, 'H', 0, 15, 'SUPERV', datetime(VigenciaDesde, '+1 day')
  FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '2001'
UNION ALL
SELECT Empresa, Modelo, Distribucion, 1, 'D', 0, 25.5, 90, 1, 0, 'H', 0, 0, 'SUPERV', datetime(VigenciaDesde, '+1 day')
  FROM Modelos WHERE Empresa = 'RPA' AND Modelo = '6001';
