-- Servicios_Tipo_Tarifa_Asi(@Empresa, @Servicio, @Fecha, @TipoTarifa, @Usuario)
-- Gives a dated service a fare type of its company in force (the code, or a
-- combo text whose code counts). Only a user with the board's right to
-- change fare types may.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/Servicio_Clave.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Tipos de Tarifa - Modificar' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT codigo(@TipoTarifa) AS "@Tipo";
SELECT 1 AS "@refuse", 'No posee permisos para modificar los tipos de tarifa' AS "@message" WHERE NOT @TieneDerecho;
SELECT 2 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' del ' || coalesce(@Fecha, '') || ' no existe'
           AS "@message"
 WHERE @ServicioId IS NULL;
SELECT 3 AS "@refuse", 'El tipo de tarifa ' || @Tipo || ' no existe o está anulado' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Tarifarios_Tipos WHERE Empresa = @EmpresaServicio AND Codigo = @Tipo AND Anulado = 0);
UPDATE Servicios SET TarifaTipo = @Tipo WHERE ServicioId = @ServicioId;
SELECT 0 AS Error, '' AS Mensaje;
