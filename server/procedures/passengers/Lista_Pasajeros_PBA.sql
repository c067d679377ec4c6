-- Lista_Pasajeros_PBA(@Empresa, @Servicio, @Fecha)
-- The sold tickets in force of a service (the departure as 'yyyy-mm-dd
-- hh:nn' or 'mm/dd/yyyy hh:nn') with their passengers, by seat; none when
-- the service does not exist.
SELECT (SELECT ServicioId FROM Servicios
         WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha))
       AS "@Id";
SELECT b.Boleto AS "Boleto::int",
       b.Butaca AS "Butaca::int",
       b.Apellido AS "Apellido::varchar(40)",
       b.Nombre AS "Nombre::varchar(40)",
       b.Email AS "Email::varchar(80)",
       b.Telefono AS "Telefono::varchar(30)",
       b.Domicilio AS "Domicilio::varchar(100)",
       b.TipoDocumento AS "TipoDocumento::char(2)",
       b.NumDocumento AS "NumDocumento::varchar(20)",
       b.Sexo AS "Sexo::char(1)",
       b.Nacionalidad AS "Nacionalidad::varchar(30)",
       b.Menor AS "Menor::char(1)"
  FROM BoletosPasajeros b
 WHERE b.ServicioId = @Id AND b.Anulado = 0 AND b.EsAbono = 0
 ORDER BY b.Butaca, b.Boleto;
