-- Parametros_Generales_Tmp_Del(@Empresa)
-- Empties the session's list of the company's parameters being saved.
@include admin/_common/ParametrosGeneralesTmp.sql;
DELETE FROM ParametrosGeneralesTmp WHERE Empresa = codigo(@Empresa);
