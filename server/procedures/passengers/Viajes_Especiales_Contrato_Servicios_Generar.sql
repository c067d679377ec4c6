-- Viajes_Especiales_Contrato_Servicios_Generar(@ContratoId, @Empresa, @Agencia, @Usuario)
-- Makes the dated services of an authorised or invoiced special-trip
-- contract: one off-line service (coded V001 on) per planned service, with
-- its off-line record, and the contract becomes generated ("G", keeping the
-- invoice mark of an invoiced one). Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
SELECT CAST(trim(coalesce(@ContratoId, '')) AS INT) AS "@Id";
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Viajes Especiales - Generar Servicios' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para generar los servicios de los viajes especiales' AS "@message"
 WHERE NOT @TieneDerecho;
SELECT Estado AS "@Estado", Empresa AS "@E", Ref AS "@Ref" FROM ViajesEspecialesContratos WHERE ContratoId = @Id;
SELECT 2 AS "@refuse", 'El Contrato no existe' AS "@message" WHERE @Estado IS NULL;
SELECT 3 AS "@refuse", 'El Contrato no pertenece a la empresa ' || trim(coalesce(@Empresa, '')) AS "@message"
 WHERE @E <> codigo(@Empresa);
SELECT 4 AS "@refuse", 'El Contrato se encuentra Anulado.' AS "@message" WHERE @Estado = 'A';
SELECT 5 AS "@refuse", 'El Contrato debe estar al menos Autorizado para poder generar los Servicios.' AS "@message"
 WHERE @Estado = 'N';
SELECT 6 AS "@refuse", 'Los Servicios del Contrato ya fueron generados.' AS "@message" WHERE @Estado = 'G';
SELECT count(*) AS "@Cantidad" FROM ViajesEspecialesContratosServicios WHERE ContratoId = @Id AND ServicioId IS NULL;
SELECT 7 AS "@refuse", 'El Contrato no tiene Servicios para generar.' AS "@message" WHERE @Cantidad = 0;
SELECT 8 AS "@refuse", 'El Servicio Nro Orden ' || NroOrden || ' sale antes de ahora y no puede generarse.' AS "@message"
  FROM ViajesEspecialesContratosServicios
 WHERE ContratoId = @Id AND ServicioId IS NULL AND IdaSale < datetime(getdate(), '-1 hours')
 ORDER BY NroOrden LIMIT 1;
SELECT coalesce(max(CAST(substr(Servicio, 2) AS INT)), 0) AS "@Base" FROM Servicios
 WHERE Empresa = @E AND Servicio GLOB 'V[0-9][0-9][0-9]';
SELECT 9 AS "@refuse", 'No quedan códigos libres para los servicios de viajes especiales' AS "@message"
 WHERE @Base + @Cantidad > 999;
CREATE TEMP TABLE IF NOT EXISTS ViajesEspecialesGenerados (ContratoServicioId INTEGER PRIMARY KEY, Servicio TEXT);
DELETE FROM ViajesEspecialesGenerados;
INSERT INTO ViajesEspecialesGenerados (ContratoServicioId, Servicio)
SELECT ContratoServicioId, printf('V%03d', @Base + row_number() OVER (ORDER BY NroOrden, ContratoServicioId))
  FROM ViajesEspecialesContratosServicios WHERE ContratoId = @Id AND ServicioId IS NULL;
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Distribucion, Estado, Llegada, AgenciaTrafico, Linea, Calidad,
                       TipoServicio, Especial, FueraLineaOrigen, FueraLineaDestino, ContratoRef, ContratoTipoServ, AltaFecha,
                       AltaUsuario)
SELECT @E, g.Servicio, cs.IdaSale, 'EV', cs.Clase, cs.Distribucion, 'FL', coalesce(cs.VtaLlega, cs.IdaLlega),
       coalesce(cs.AgenciaTrafico, upper(trim(coalesce(@Agencia, '')))), cs.Linea, cs.Calidad, 'E', 1, o.Descripcion,
       d.Descripcion, @Ref, cs.TipoServicio, getdate(), @UsuarioSesion
  FROM ViajesEspecialesGenerados g
  JOIN ViajesEspecialesContratosServicios cs ON cs.ContratoServicioId = g.ContratoServicioId
  JOIN Paradas o ON o.Parada = cs.IdaOrigen
  JOIN Paradas d ON d.Parada = cs.IdaDestino;
UPDATE ViajesEspecialesContratosServicios
   SET ServicioId = (SELECT s.ServicioId FROM ViajesEspecialesGenerados g JOIN Servicios s
                        ON s.Empresa = @E AND s.Servicio = g.Servicio AND s.Fecha = ViajesEspecialesContratosServicios.IdaSale
                     WHERE g.ContratoServicioId = ViajesEspecialesContratosServicios.ContratoServicioId)
 WHERE ContratoServicioId IN (SELECT ContratoServicioId FROM ViajesEspecialesGenerados);
INSERT INTO ServiciosFueraLinea (ServicioId, IdaOrigen, IdaDestino, VueltaOrigen, VueltaDestino, IdaLlegada, VueltaSalida,
                                 VueltaLlegada, Distancia, Contratante, CabeceraTrafico, Modificacion, Usuario)
SELECT cs.ServicioId, printf('%03d', cs.IdaOrigen) || ' ' || o.Descripcion, printf('%03d', cs.IdaDestino) || ' ' || d.Descripcion,
       coalesce(printf('%03d', cs.VtaOrigen) || ' ' || vo.Descripcion, ''),
       coalesce(printf('%03d', cs.VtaDestino) || ' ' || vd.Descripcion, ''),
       cs.IdaLlega, cs.VtaSale, cs.VtaLlega, cs.Kilometros, cl.Descripcion, coalesce(trim(a.Agencia) || ' ' || a.Nombre, ''),
       getdate(), @UsuarioSesion
  FROM ViajesEspecialesGenerados g
  JOIN ViajesEspecialesContratosServicios cs ON cs.ContratoServicioId = g.ContratoServicioId
  JOIN ViajesEspecialesContratos c ON c.ContratoId = cs.ContratoId
  JOIN ViajesEspecialesClientes cl ON cl.Cliente = c.Cliente
  JOIN Paradas o ON o.Parada = cs.IdaOrigen
  JOIN Paradas d ON d.Parada = cs.IdaDestino
  LEFT JOIN Paradas vo ON vo.Parada = cs.VtaOrigen
  LEFT JOIN Paradas vd ON vd.Parada = cs.VtaDestino
  LEFT JOIN Agencias a ON a.Agencia = cs.AgenciaTrafico;
INSERT INTO ServiciosFueraLineaFormatos (ServicioId, FormatoNuevo)
SELECT cs.ServicioId, '1' FROM ViajesEspecialesGenerados g
  JOIN ViajesEspecialesContratosServicios cs ON cs.ContratoServicioId = g.ContratoServicioId;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT cs.ServicioId, 'SE', getdate(), @UsuarioSesion,
       'Alta de servicio fuera de línea, contrato ' || @Ref
  FROM ViajesEspecialesGenerados g JOIN ViajesEspecialesContratosServicios cs ON cs.ContratoServicioId = g.ContratoServicioId;
UPDATE ViajesEspecialesContratos
   SET Estado = 'G', Facturado = CASE WHEN Estado = 'F' THEN '1' ELSE Facturado END,
       GeneradoUsuario = @UsuarioSesion, GeneradoFecha = getdate()
 WHERE ContratoId = @Id;
DELETE FROM ViajesEspecialesGenerados;
SELECT 0 AS Error, '' AS Mensaje;
