-- ControlesSalida_Alcoholemia_Grabar(@FormularioID, @Conductor1Id, @Conductor2Id, @Resultado1, @Resultado2, @Usuario)
-- Records the drivers' results of a form in force and marks it controlled.
-- A controlled form is corrected only by a user with the special right; the
-- result of a driver the form does not have stays empty.
@include shell/_common/Usuario_Sesion.sql;
@include operations/_common/ControlesSalida_Usuario.sql;
SELECT CAST(trim(coalesce(@FormularioID, '')) AS INT) AS "@Formulario";
SELECT max(Permiso = 'CargarDatos') AS "@PuedeCargar", max(Permiso = 'EspecialEditar') AS "@PuedeCorregir"
  FROM ControlesSalida_Permisos WHERE Empresa = @UsuarioEmpresa AND Legajo = @UsuarioLegajo;
SELECT 'El formulario de alcoholemia no existe o fue anulado.' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia WHERE AlcoholemiaId = @Formulario AND Anulado = 0);
SELECT 'El formulario ya fue controlado: solo puede corregirlo un usuario autorizado.' AS "@raiserror"
 WHERE coalesce(@PuedeCorregir, 0) = 0
   AND EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia WHERE AlcoholemiaId = @Formulario AND Controlado = 1);
SELECT 'No tiene permiso para cargar datos de alcoholemia.' AS "@raiserror"
 WHERE coalesce(@PuedeCargar, 0) = 0 AND coalesce(@PuedeCorregir, 0) = 0;
SELECT 'El resultado debe estar entre 0 y 100.' AS "@raiserror"
 WHERE CAST(coalesce(nullif(trim(@Resultado1), ''), '0') AS REAL) NOT BETWEEN 0 AND 100
    OR CAST(coalesce(nullif(trim(@Resultado2), ''), '0') AS REAL) NOT BETWEEN 0 AND 100;
UPDATE Servicios_ControlesdeSalida_Alcoholemia
   SET Resultado1 = CASE WHEN Conductor1 IS NULL THEN NULL ELSE round(CAST(coalesce(nullif(trim(@Resultado1), ''), '0') AS REAL), 2) END,
       Resultado2 = CASE WHEN Conductor2 IS NULL THEN NULL ELSE round(CAST(coalesce(nullif(trim(@Resultado2), ''), '0') AS REAL), 2) END,
       Controlado = 1, ControlUsuario = @UsuarioSesion, ControlFecha = getdate()
 WHERE AlcoholemiaId = @Formulario;
