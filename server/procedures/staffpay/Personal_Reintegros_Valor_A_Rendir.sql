-- Personal_Reintegros_Valor_A_Rendir(@Empresa, @Legajo, @EmpresaLegajo)
-- A person's amount still to be accounted for of the company's vouchers.
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@PL";
@include staffpay/_common/PendienteRendir.sql;
