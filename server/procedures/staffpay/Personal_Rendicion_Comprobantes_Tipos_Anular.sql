-- Personal_Rendicion_Comprobantes_Tipos_Anular(@ComprobanteId, @Usuario, @Anulado)
-- Switches a receipt type from its current state @Anulado ("0" active, "1"
-- annulled) to the other. Returns 0 when done, 1 when there is no such type
-- in that state.
@include shell/_common/Usuario_Sesion.sql;
SELECT CAST(nullif(trim(coalesce(@ComprobanteId, '')), '') AS INT) AS "@Id",
       CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN '1' ELSE '0' END AS "@Era";
SELECT 1 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM Personal_Rendicion_Comprobantes_Tipos WHERE ComprobanteId = @Id AND Anulado = @Era);
UPDATE Personal_Rendicion_Comprobantes_Tipos
   SET Anulado = CASE @Era WHEN '1' THEN '0' ELSE '1' END,
       AnuladoUsuario = CASE @Era WHEN '1' THEN '' ELSE @UsuarioSesion END,
       AnuladoFecha = CASE @Era WHEN '1' THEN NULL ELSE getdate() END
 WHERE ComprobanteId = @Id;
SELECT 0 AS "@return";
