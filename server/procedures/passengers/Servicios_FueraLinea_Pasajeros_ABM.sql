-- Servicios_FueraLinea_Pasajeros_ABM(@Empresa, @Servicio, @Fecha, @Usuario)
-- Replaces the passenger list of an off-line service by the session's
-- temporary rows: seats sent with data keep it, empty or unsent seats hold none.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/FueraLineaPasajerosTmp.sql;
@include passengers/_common/FueraLinea_Clave.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Servicios Fuera de Línea (Pasajeros)' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para modificar pasajeros de servicios fuera de línea' AS "@message"
 WHERE NOT @TieneDerecho;
SELECT 2 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 3 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' no es un servicio fuera de línea' AS "@message"
 WHERE @Estado <> 'FL';
SELECT 4 AS "@refuse", 'La butaca ' || Butaca || ' figura más de una vez' AS "@message"
  FROM FueraLineaPasajerosTmp GROUP BY CAST(Butaca AS INT) HAVING count(*) > 1 LIMIT 1;
DELETE FROM ServiciosFueraLineaPasajeros WHERE ServicioId = @ServicioId;
INSERT INTO ServiciosFueraLineaPasajeros (ServicioId, Orden, Butaca, Nombre, FechaNacimiento, Nacionalidad, Ocupacion, Sexo,
                                          TipoDoc, NroDoc, PaisResidencia, EstadoCivil, Telefono)
SELECT @ServicioId, CAST(Orden AS INT), CAST(Butaca AS INT), Nombre, fecha(nullif(trim(FechaNacimiento), '')), Nacionalidad,
       Ocupacion, Sexo, TipoDoc, NroDoc, PaisResidencia, EstadoCivil, Telefono
  FROM FueraLineaPasajerosTmp
 WHERE CAST(Butaca AS INT) > 0
   AND trim(coalesce(Nombre, '') || coalesce(FechaNacimiento, '') || coalesce(Nacionalidad, '') || coalesce(Ocupacion, '')
            || coalesce(Sexo, '') || coalesce(TipoDoc, '') || coalesce(NroDoc, '') || coalesce(PaisResidencia, '')
            || coalesce(EstadoCivil, '') || coalesce(Telefono, '')) <> '';
DELETE FROM FueraLineaPasajerosTmp;
SELECT 0 AS Error, '' AS Mensaje;
