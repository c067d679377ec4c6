-- Servicios_Descuento_Asignar(@Empresa, @Servicio, @Fecha, @Descuento, @Asignar, @Usuario)
-- Gives ("1") or takes away ("0") the discount item @Descuento (a combo text:
-- its code counts) to one dated service. Answers a code and a message: 0 the
-- service had it already or never had it, 1 given, 2 taken away, 99 refused.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/Servicio_Codigo_Fecha.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Descuentos Servicios - Modificar' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT codigo(@Descuento) AS "@TipoDto", trim(coalesce(@Asignar, '')) AS "@AsignarDto";
SELECT EXISTS (SELECT 1 FROM ServiciosDescuentos WHERE ServicioId = @ServicioId AND Tipo = @TipoDto) AS "@TieneDto";
SELECT 99 AS "@refuse", 'No tiene permiso para modificar descuentos' AS "@message" WHERE NOT @TieneDerecho;
SELECT 99 AS "@refuse", 'No existe el servicio' AS "@message" WHERE @ServicioId IS NULL;
SELECT 99 AS "@refuse", 'El descuento no existe en la empresa' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Descuentos d JOIN Servicios s ON s.Empresa = d.Empresa
                    WHERE s.ServicioId = @ServicioId AND d.Tipo = @TipoDto);
SELECT 99 AS "@refuse", 'Marca de asignación inválida' AS "@message" WHERE @AsignarDto NOT IN ('0', '1');
SELECT 99 AS "@refuse", 'No se puede modificar un servicio eliminado' AS "@message"
 WHERE (SELECT Estado FROM Servicios WHERE ServicioId = @ServicioId) = 'SE';
SELECT 0 AS "@refuse", 'Sin cambios' AS "@message" WHERE (@AsignarDto = '1') = (@TieneDto = 1);
INSERT INTO ServiciosDescuentos (ServicioId, Tipo) SELECT @ServicioId, @TipoDto WHERE @AsignarDto = '1';
DELETE FROM ServiciosDescuentos WHERE @AsignarDto = '0' AND ServicioId = @ServicioId AND Tipo = @TipoDto;
SELECT CASE @AsignarDto WHEN '1' THEN 1 ELSE 2 END AS Error,
       CASE @AsignarDto WHEN '1' THEN 'Descuento asignado' ELSE 'Descuento quitado' END AS Mensaje;
