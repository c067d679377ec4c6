-- Organismos_Viales_Unidades_ABM(@Operacion, @VinculacionId, @Empresa, @Chasis, @Organismo, @Tarjeta, @Vencimiento, @Usuario)
-- Stores a new card of a bus ("A") or the new expiry of a card in force
-- ("M"). The expiry is 'mm/dd/yyyy', or 'mm/dd/yy' read as 20yy. Returns 0
-- when done; 1 the bus already has a card of that authority; 2 the card
-- cannot be added (no such bus or authority, no number, no valid expiry);
-- 3 the expiry cannot be changed (no such card in force, no valid expiry).
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", CAST(nullif(trim(coalesce(@VinculacionId, '')), '') AS INT) AS "@Id",
       codigo(@Empresa) AS "@E", rtrim(coalesce(@Chasis, '')) AS "@Ch", trim(coalesce(@Organismo, '')) AS "@O",
       trim(coalesce(@Tarjeta, '')) AS "@T", trim(coalesce(@Vencimiento, '')) AS "@VT";
SELECT CASE WHEN @VT GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9]' THEN substr(@VT, 1, 6) || '20' || substr(@VT, 7, 2)
            ELSE @VT END AS "@V4";
SELECT CASE WHEN @V4 GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]'
            THEN substr(@V4, 7, 4) || '-' || substr(@V4, 1, 2) || '-' || substr(@V4, 4, 2) END AS "@VI";
SELECT CASE WHEN date(@VI) = @VI THEN @VI || ' 00:00:00' END AS "@V";
SELECT (SELECT EntidadId FROM OrganismosViales WHERE Codigo = @O AND Anulado = '0') AS "@Org";
SELECT 3 AS "@return"
 WHERE @Op = 'M' AND (@V IS NULL OR NOT EXISTS (SELECT 1 FROM OrganismosVialesUnidades WHERE VinculacionId = @Id AND Anulado = '0'));
SELECT 2 AS "@return"
 WHERE @Op <> 'M' AND (@Op <> 'A' OR @V IS NULL OR @Org IS NULL OR @T = '' OR length(@T) > 20
                       OR NOT EXISTS (SELECT 1 FROM Internos WHERE Empresa = @E AND Chasis = @Ch));
SELECT 1 AS "@return"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM OrganismosVialesUnidades
                              WHERE Empresa = @E AND Chasis = @Ch AND OrganismoId = @Org AND Anulado = '0');
INSERT INTO OrganismosVialesUnidades (Empresa, Chasis, OrganismoId, Tarjeta, Vencimiento, AltaUsuario, AltaFecha)
SELECT @E, @Ch, @Org, @T, @V, @UsuarioSesion, getdate() WHERE @Op = 'A';
UPDATE OrganismosVialesUnidades SET Vencimiento = @V, ModUsuario = @UsuarioSesion, ModFecha = getdate()
 WHERE @Op = 'M' AND VinculacionId = @Id;
SELECT 0 AS "@return";
