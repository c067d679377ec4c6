-- ControlesSalida_Confirmar(@Id, @Usuario)
-- Confirms an area's check of a departure. Answers Error and Mensaje and
-- returns the same code: 0 confirmed; 1 the check does not exist; 2 it was
-- already confirmed; 3 the user holds no right on that area; 4 a gatehouse
-- check of a departure that is not ready (ControlesSalida_Faltantes: an
-- area check open, the alcohol test missing or above the company's
-- maximum). A user with the special right (EspecialEditar) dispatches it
-- all the same, and the check records what was passed over.
@include shell/_common/Usuario_Sesion.sql;
@include operations/_common/ControlesSalida_Usuario.sql;
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@Control";
SELECT Area AS "@AreaControl", ServicioId AS "@ServicioControl", Confirmado AS "@YaConfirmado"
  FROM Servicios_ControlesdeSalida WHERE ControlId = @Control;
SELECT coalesce(max(Permiso = @AreaControl), 0) AS "@PuedeArea", coalesce(max(Permiso = 'EspecialEditar'), 0) AS "@Especial"
  FROM ControlesSalida_Permisos WHERE Empresa = @UsuarioEmpresa AND Legajo = @UsuarioLegajo;
SELECT CASE WHEN @AreaControl = 'PO'
            THEN coalesce((SELECT Falta FROM ControlesSalida_Faltantes WHERE ServicioId = @ServicioControl), '')
            ELSE '' END AS "@Falta";
SELECT 1 AS "@refuse", 'El control de salida no existe.' AS "@message" WHERE @AreaControl IS NULL;
SELECT 2 AS "@refuse", 'El horario de salida ya se encuentra Confirmado.' AS "@message" WHERE @YaConfirmado = 1;
SELECT 3 AS "@refuse", 'No tiene permiso para confirmar este control de salida.' AS "@message" WHERE @PuedeArea = 0;
SELECT 4 AS "@refuse", 'No se puede despachar la salida: falta ' || @Falta || '.' AS "@message"
 WHERE @Falta <> '' AND @Especial = 0;
UPDATE Servicios_ControlesdeSalida
   SET Confirmado = 1, FechaConfirmacion = getdate(), UsuarioConfirmacion = @UsuarioSesion, Excepcion = @Falta
 WHERE ControlId = @Control;
SELECT 0 AS Error,
       CASE WHEN @Falta = '' THEN '' ELSE 'Se registró la excepción: falta ' || @Falta || '.' END AS Mensaje;
SELECT 0 AS "@return";
