-- Agencias_Grupos_Grilla(@Empresa)
-- The company's agency groups: code, description and colour.
SELECT codigo(@Empresa) AS "@E";
@include pricing/_comun/Agencias_Grupos.sql;
