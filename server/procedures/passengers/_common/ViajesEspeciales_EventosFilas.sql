-- The contract services of the event sheet: reads @Empresa, @Cliente, @Tipo,
-- @FechaDesde, @FechaHasta (day first) and @Numero (empty or 0: any) and
-- leaves in the session's table ViajesEspecialesEventosFilas the contract
-- services of generated contracts whose service leaves within the period.
@include passengers/_common/ViajesEspeciales_Periodo.sql;
SELECT CAST(coalesce(nullif(trim(CAST(@Numero AS TEXT)), ''), '0') AS INT) AS "@Nro";
CREATE TEMP TABLE IF NOT EXISTS ViajesEspecialesEventosFilas (ContratoServicioId INTEGER PRIMARY KEY);
DELETE FROM ViajesEspecialesEventosFilas;
INSERT INTO ViajesEspecialesEventosFilas (ContratoServicioId)
SELECT cs.ContratoServicioId
  FROM ViajesEspecialesContratosServicios cs
  JOIN ViajesEspecialesContratos c ON c.ContratoId = cs.ContratoId
  JOIN Servicios s ON s.ServicioId = cs.ServicioId
 WHERE c.Empresa = codigo(@Empresa) AND c.Estado = 'G'
   AND (codigo(@Cliente) = '' OR c.Cliente = codigo(@Cliente))
   AND (codigo(@Tipo) = '' OR c.Tipo = codigo(@Tipo))
   AND (@Nro = 0 OR c.Numero = @Nro)
   AND s.Fecha BETWEEN @Desde AND @Hasta;
