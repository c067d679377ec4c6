-- Personal_Datos_LH_Tmp_Alta(@Empresa, @Legajo, @Mes, @Anio, @Francos)
-- The compensatory days off of one staff member (of company @Empresa) in
-- the month, for the applying call that ends the batch.
@include crew/_common/PersonalDatosLHTmp.sql;
@include crew/_common/Empresa_Estados.sql;
INSERT INTO PersonalDatosLHTmp (Empresa, Legajo, Mes, Anio, Francos)
VALUES (@Emp, trim(coalesce(@Legajo, '')), trim(coalesce(@Mes, '')), trim(coalesce(@Anio, '')), trim(coalesce(@Francos, '')));
