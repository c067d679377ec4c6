-- Applies the session's seat-move batch (ServiciosRevoleoTmp) to service 1
-- and, when one is named, service 2. Reads @Empresa1, @Servicio1, @Fecha1,
-- @Empresa2, @Servicio2, @Fecha2, @UsuarioSesion and @TipoOperacion ("1", a link,
-- needs no transfer right); sets @Id1, @Id2 and answers Error and Mensaje.
@include services/_common/Sesion_Servidor.sql;
@include seats/_common/ServiciosRevoleoTmp.sql;
SELECT ServicioId AS "@Id1" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa1, '')) AND Servicio = trim(coalesce(@Servicio1, ''))
   AND Fecha = fecha(nullif(trim(coalesce(@Fecha1, '')), ''));
SELECT ServicioId AS "@Id2" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa2, '')) AND Servicio = trim(coalesce(@Servicio2, ''))
   AND Fecha = fecha(nullif(trim(coalesce(@Fecha2, '')), ''));
SELECT 1 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio1, '')) || ' no existe' AS "@message" WHERE @Id1 IS NULL;
SELECT 1 AS "@refuse", 'El servicio ' || trim(@Servicio2) || ' no existe' AS "@message"
 WHERE @Id2 IS NULL AND trim(coalesce(@Servicio2, '')) <> '';
SELECT 1 AS "@refuse", 'No se pueden traspasar pasajeros a su mismo servicio' AS "@message" WHERE @Id2 = @Id1;
SELECT 'Reubicacion Pax' AS "@Derecho";
@include seats/_common/Usuario_Derecho.sql;
SELECT 2 AS "@refuse", 'No tiene permiso para reubicar pasajeros' AS "@message"
 WHERE @Permitido = 0 AND trim(coalesce(@TipoOperacion, '')) <> '1';
@include services/_common/Bloqueos_Vigentes.sql;
SELECT 3 AS "@refuse", 'El servicio ' || s.Servicio || ' no está bloqueado para el traspaso' AS "@message"
  FROM Servicios s
 WHERE s.ServicioId IN (@Id1, coalesce(@Id2, @Id1))
   AND NOT EXISTS (SELECT 1 FROM ServiciosBloqueos b WHERE b.ServicioId = s.ServicioId AND b.Sesion = @Sesion)
 ORDER BY s.ServicioId = @Id1 DESC LIMIT 1;
SELECT NULL AS "@MapaEmpresa", NULL AS "@MapaDistribucion";
@include seats/_common/Revoleo_Resolver.sql;
@include seats/_common/Revoleo_Validar.sql;
@include seats/_common/Pasajeros_Mover.sql;
SELECT 0 AS Error, '' AS Mensaje;
