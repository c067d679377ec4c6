-- Modelos_Personal_Preasignado_Insertar(@ModeloId, @Rol, @PersonalId, @UsuarioId)
-- One role of a model's pre-assigned crew: driver 1 (C1), driver 2 (C2) or
-- hostess (AZ) becomes the person of that file number, or none with -1.
-- Drivers are chosen among drivers and the hostess among the on-board
-- auxiliaries; the person a role holds already may stay in it (no longer
-- active, or of another function now). The crew dialog sends C1, C2 and AZ
-- in one text: after the hostess, one person holding both driver roles
-- fails the whole text. The change is recorded under the session's user's
-- id, whatever id the call names.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Rol, ''))) AS "@R", CAST(@PersonalId AS INT) AS "@Legajo";
SELECT 'Rol de personal desconocido: ' || @R AS "@raiserror" WHERE @R NOT IN ('C1', 'C2', 'AZ');
SELECT 'No existe el modelo' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE ModeloId = CAST(@ModeloId AS INT));
SELECT 'No existe el conductor ' || @Legajo AS "@raiserror"
 WHERE @Legajo <> -1 AND @R IN ('C1', 'C2')
   AND NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @Legajo AND Activo = 'S' AND Funcion = 'Conductor')
   AND NOT EXISTS (SELECT 1 FROM ModelosPersonalPreasignado
                    WHERE ModeloId = CAST(@ModeloId AS INT) AND Rol = @R AND Legajo = @Legajo);
SELECT 'No existe la azafata ' || @Legajo AS "@raiserror"
 WHERE @Legajo <> -1 AND @R = 'AZ'
   AND NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @Legajo AND Activo = 'S' AND Funcion = 'Auxiliar')
   AND NOT EXISTS (SELECT 1 FROM ModelosPersonalPreasignado
                    WHERE ModeloId = CAST(@ModeloId AS INT) AND Rol = @R AND Legajo = @Legajo);
DELETE FROM ModelosPersonalPreasignado WHERE ModeloId = CAST(@ModeloId AS INT) AND Rol = @R;
INSERT INTO ModelosPersonalPreasignado (ModeloId, Rol, Legajo, UsuarioId, Fecha)
SELECT CAST(@ModeloId AS INT), @R, @Legajo, coalesce((SELECT rowid FROM Usuarios WHERE Usuario = @UsuarioSesion), 0), getdate()
 WHERE @Legajo <> -1;
SELECT 'Un conductor no puede estar como conductor 1 y 2 en el mismo servicio' AS "@raiserror"
 WHERE @R = 'AZ'
   AND (SELECT count(*) - count(DISTINCT Legajo) FROM ModelosPersonalPreasignado
         WHERE ModeloId = CAST(@ModeloId AS INT)) > 0;
