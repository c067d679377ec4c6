-- Agencias_Grupos_Grilla(@Empresa)
-- The agency groups of a company (code or combo text).
SELECT codigo(@Empresa) AS "@E";
@include services/_comun/AgenciasGrupos_Lista.sql;
