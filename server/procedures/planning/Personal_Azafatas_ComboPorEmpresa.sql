-- Personal_Azafatas_ComboPorEmpresa(@EmpresaId)
-- The active on-board auxiliaries (hostesses) of a company, by its numeric id.
SELECT 'Auxiliar' AS "@Funcion";
@include planning/_common/Personal_ComboPorEmpresa.sql;
