-- frmGenerarGuardias_Design(@Empresa, @Legajo)
-- The standard length of a guard shift, then the server's date.
SELECT @Empresa AS "@EmpresaUsuario", NULL AS "@EmpresaHoras";
@include crew/_common/Guardias_Horas.sql;
SELECT @HorasGuardia AS "HorasGuardia::int";
SELECT strftime('%m/%d/%Y', getdate()) AS "FechaServidor::varchar(10)";
