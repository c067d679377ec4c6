-- frmServiciosFueraLinea_Design1(@Empresa, @Legajo)
-- Design procedure of the old-format off-line editor: the lists of its five
-- combos, the most copies and whether the simple mode is offered.
SELECT codigo(@Empresa) AS "@Empresa";
@include passengers/_common/FueraLinea_Combos.sql;
SELECT 'FinAsignar' AS NombreControl;
@include passengers/_common/FueraLinea_Parametros.sql;
SELECT @MaxCopias AS "MaxCopiaParam::int";
SELECT 1 AS "ModoAltaSiple::bit";
