-- Personal_Empresas_Cb(@Empresa, @Legajo)
-- The companies a staff member may work with, for a company combo (code,
-- name): the login company and those the user is authorised for ('TODAS':
-- every active company; otherwise codes separated by commas or semicolons).
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
@include ui/_common/Empresas_Usuario.sql;
