-- Personal_Francos_Tmp_Alta(@Empresa, @Legajo, @Fecha, @Estado, @EmpresaLegajo)
-- One day of one staff member in a state other than the default, for the
-- applying call that ends the batch.
@include crew/_common/PersonalFrancosTmp.sql;
@include crew/_common/Empresa_Estados.sql;
INSERT INTO PersonalFrancosTmp (Empresa, Legajo, Fecha, Estado, EmpresaLegajo)
VALUES (@Emp, trim(coalesce(@Legajo, '')), date(fecha(@Fecha)), upper(trim(coalesce(@Estado, ''))),
        upper(trim(coalesce(@EmpresaLegajo, ''))));
