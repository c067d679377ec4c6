-- frmGuardiasReintegros_Design(@Empresa)
-- The expense parameters in force of the session's company: their version
-- (0 when the company has none) and, when there is one, the record in the
-- columns of the editor's controls.
SELECT trim(coalesce(@Empresa, '')) AS "@E", 0 AS "@Item";
@include staffpay/_common/ParametrosVigentes.sql;
SELECT @Item AS Item;
SELECT 0 AS "@return" WHERE @Item = 0;
@include staffpay/_common/ParametrosColumnas.sql;
