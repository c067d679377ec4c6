-- Organismos_Viales_Unidades_Baja(@VinculacionId, @Usuario)
-- Removes a bus's card (it stays, annulled). Returns 0 when done, 1 when
-- there is no such card in force.
@include shell/_common/Usuario_Sesion.sql;
SELECT CAST(nullif(trim(coalesce(@VinculacionId, '')), '') AS INT) AS "@Id";
SELECT 1 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM OrganismosVialesUnidades WHERE VinculacionId = @Id AND Anulado = '0');
UPDATE OrganismosVialesUnidades SET Anulado = '1', BajaUsuario = @UsuarioSesion, BajaFecha = getdate()
 WHERE VinculacionId = @Id;
SELECT 0 AS "@return";
