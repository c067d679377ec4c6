-- Personal_Conduct_Asig_Existe(@EmpresaServicio, @Servicio, @Fecha, @Legajo, @CodigoCamino, @Emp)
-- The other services the person (of company Emp; any when it is empty) is
-- on while the dated service runs.
@include crew/_common/Asiento_Servicio.sql;
SELECT CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@LegX", upper(substr(trim(coalesce(@Emp, '')), 1, 3)) AS "@EmpX";
@include crew/_common/Asiento_Solapados.sql;
