-- Personal_Reintegros_Param_Consulta2(@Empresa, @Item)
-- One version of a company's expense parameters ("0": the one in force), in
-- the columns of the editor's controls; no row when there is none.
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(coalesce(nullif(trim(@Item), ''), '0') AS INT) AS "@Item";
@include staffpay/_common/ParametrosVigentes.sql;
@include staffpay/_common/ParametrosColumnas.sql;
