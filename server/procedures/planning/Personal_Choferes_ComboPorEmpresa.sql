-- Personal_Choferes_ComboPorEmpresa(@EmpresaId)
-- The active drivers of a company, by its numeric id.
SELECT 'Conductor' AS "@Funcion";
@include planning/_common/Personal_ComboPorEmpresa.sql;
