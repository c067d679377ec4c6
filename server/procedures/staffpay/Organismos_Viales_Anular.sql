-- Organismos_Viales_Anular(@EntidadId, @Usuario, @Anulado)
-- Switches a road authority from its current state @Anulado ("0" active,
-- "1" annulled) to the other. Returns 0 when done, 1 when there is no such
-- authority in that state, 2 when it is to be annulled and buses still
-- carry its cards.
@include shell/_common/Usuario_Sesion.sql;
SELECT CAST(nullif(trim(coalesce(@EntidadId, '')), '') AS INT) AS "@Id",
       CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN '1' ELSE '0' END AS "@Era";
SELECT 1 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM OrganismosViales WHERE EntidadId = @Id AND Anulado = @Era);
SELECT 2 AS "@return"
 WHERE @Era = '0' AND EXISTS (SELECT 1 FROM OrganismosVialesUnidades WHERE OrganismoId = @Id AND Anulado = '0');
UPDATE OrganismosViales
   SET Anulado = CASE @Era WHEN '1' THEN '0' ELSE '1' END,
       BajaUsuario = CASE @Era WHEN '1' THEN '' ELSE @UsuarioSesion END,
       BajaFecha = CASE @Era WHEN '1' THEN NULL ELSE getdate() END
 WHERE EntidadId = @Id;
SELECT 0 AS "@return";
