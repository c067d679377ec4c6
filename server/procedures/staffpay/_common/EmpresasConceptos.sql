-- The company combo of the concept windows, for the control loader: the
-- companies staff member @LegajoUsuario may work with (code and name),
-- under the control name @Combo. Sets nothing.
SELECT @Combo AS NombreControl;
SELECT NULL AS "@EmpresaTambien";
@include ui/_common/Empresas_Usuario.sql;
