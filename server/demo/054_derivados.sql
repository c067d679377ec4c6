-- Payment forms of the demo companies and a few comments on the first services.
INSERT INTO FormasPago (Empresa, Forma, Descripcion) VALUES
    ('ZOL', 'EFEC', 'Efectivo'), ('ZOL', 'TARJ', 'Tarjeta de crédito'), ('ZOL', 'DEBI', 'Tarjeta de débito'),
    ('RPA', 'EFEC', 'Efectivo'), ('RPA', 'TARJ', 'Tarjeta de crédito');

INSERT INTO ServiciosComentarios (ServicioId, Orden, AltaFecha, Usuario, HojaRuta, Comentario, Agencia)
SELECT s.ServicioId, 1, min(datetime(s.Fecha, '-2 days'), datetime(getdate(), '-' || (20 + s.ServicioId % 300) || ' minutes')),
       'SUPERV', 'S', 'Llevar lista de pasajeros impresa', 'RET001'
  FROM Servicios s WHERE s.Estado = 'AC' AND s.Recorrido IS NOT NULL AND s.ServicioId % 7 = 0;
