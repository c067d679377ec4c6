-- Lista_Pasajeros_PBA(@Empresa, @Servicio, @Fecha)
-- The sold tickets in force of a service (the departure as 'yyyy-mm-dd
-- hh:nn' or 'mm/dd/yyyy hh:nn') with their passengers, by seat; none when
-- the service does not exist.
SELECT (SELECT ServicioId FROM Servicios
         WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha))
       AS "@Id";
SELECT b.Boleto AS "Boleto::int",
       b.Butaca AS "Butaca::int",
       p.Apellido AS "Apellido::varchar(40)",
       p.Nombre AS "Nombre::varchar(40)",
       p.Email AS "Email::varchar(80)",
       p.Telefono AS "Telefono::varchar(30)",
       p.Domicilio AS "Domicilio::varchar(100)",
       p.TipoDocumento AS "TipoDocumento::char(2)",
       p.NumDocumento AS "NumDocumento::varchar(20)",
       p.Sexo AS "Sexo::char(1)",
       p.Nacionalidad AS "Nacionalidad::varchar(30)",
       p.Menor AS "Menor::char(1)"
  FROM Boletos b
  JOIN BoletosPasajeros p ON p.Empresa = b.Empresa AND p.Boleto = b.Boleto
 WHERE b.ServicioId = @Id AND b.Anulado = 0 AND b.Devuelto = 0 AND p.EsAbono = 0
 ORDER BY b.Butaca, b.Boleto;
