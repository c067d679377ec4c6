-- Personal_Rendicion_Comprobantes_Tipos_Organismos_Alta(@Usuario, @ComprobanteId)
-- Makes the session's ticked road authorities the receipt type's ties: the
-- ties no longer ticked are removed, the new ones stored. Returns 0 when
-- done, 1 when the ties cannot be removed (no such receipt type), 2 when a
-- ticked authority does not exist.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/ComprobantesOrganismosTmp.sql;
SELECT CAST(nullif(trim(coalesce(@ComprobanteId, '')), '') AS INT) AS "@Id";
SELECT 1 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM Personal_Rendicion_Comprobantes_Tipos WHERE ComprobanteId = @Id);
SELECT 2 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ComprobantesOrganismosTmp t
                WHERE t.ComprobanteId = @Id
                  AND (t.OrganismoId IS NULL OR NOT EXISTS (SELECT 1 FROM OrganismosViales o WHERE o.EntidadId = t.OrganismoId)));
DELETE FROM Personal_Rendicion_Comprobantes_Tipos_Organismos
 WHERE ComprobanteId = @Id
   AND OrganismoId NOT IN (SELECT OrganismoId FROM ComprobantesOrganismosTmp WHERE ComprobanteId = @Id);
INSERT OR IGNORE INTO Personal_Rendicion_Comprobantes_Tipos_Organismos (ComprobanteId, OrganismoId, AltaUsuario, AltaFecha)
SELECT DISTINCT @Id, OrganismoId, @UsuarioSesion, getdate() FROM ComprobantesOrganismosTmp WHERE ComprobanteId = @Id;
DELETE FROM ComprobantesOrganismosTmp;
SELECT 0 AS "@return";
