-- Agencias_Movimientos_Tipos_Con(@Empresa, @Codigo)
-- One movement type, one column per control of its editor, in the order the
-- editor's save sends them (no row for a code that does not exist).
SELECT t.Empresa AS "txtEmpresa::char(3)", t.Codigo AS "txtMovCod::varchar(4)", t.Descripcion AS "txtMovDes::varchar(40)",
       t.CtaCte AS "chkCtaCte::int", t.CajaAgencia AS "chkCajAge::int", t.ModificaSaldo AS "chkModSal::int",
       t.IngresosExtraordinarios AS "chkIngExt::int", t.Suma AS "chkMovTip::int",
       coalesce(strftime('%d/%m/%Y', t.AltaFecha), '') AS "AltaFecha::varchar(10)", t.AltaUsuario AS "AltaUsuario::varchar(20)"
  FROM Agencias_Movimientos_Tipos t
 WHERE t.Empresa = codigo(@Empresa) AND t.Codigo = trim(coalesce(@Codigo, ''));
