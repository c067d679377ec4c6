-- Servicios_PasajerosInt_Tmp_In6(@Empresa, @Servicio, @Fecha, @Boleto, @Nombre, @FechaNacimiento, @Nacionalidad, @Ocupacion, @Sexo, @TipoDoc, @NroDoc, @PaisResidencia, @Usuario, @Orden, @Telefono, @EstadoCivil, @Estado, @Identidad, @Butaca, @TipoDoc2, @NroDoc2, @Vacio, @Lote)
-- One passenger row of the list being saved: its ticket (a negative row
-- number for a passenger added by hand), its data, its state (0 as loaded,
-- 1 modified, 2 removed) and its identity (0 when it has none yet).
@include passengers/_common/PasajerosIntTmp.sql;
INSERT INTO PasajerosIntTmp (Empresa, Servicio, Fecha, Boleto, Nombre, FechaNacimiento, Nacionalidad, Ocupacion, Sexo, TipoDoc,
                             NroDoc, PaisResidencia, Usuario, Orden, Telefono, EstadoCivil, Estado, Identidad, Butaca, TipoDoc2,
                             NroDoc2)
VALUES (@Empresa, @Servicio, @Fecha, trim(coalesce(@Boleto, '')), trim(coalesce(@Nombre, '')), trim(coalesce(@FechaNacimiento, '')),
        trim(coalesce(@Nacionalidad, '')), trim(coalesce(@Ocupacion, '')), upper(trim(coalesce(@Sexo, ''))),
        trim(coalesce(@TipoDoc, '')), trim(coalesce(@NroDoc, '')), trim(coalesce(@PaisResidencia, '')),
        upper(trim(coalesce(@Usuario, ''))), trim(coalesce(@Orden, '')), trim(coalesce(@Telefono, '')),
        trim(coalesce(@EstadoCivil, '')), trim(coalesce(@Estado, '0')), trim(coalesce(@Identidad, '0')),
        trim(coalesce(@Butaca, '0')), trim(coalesce(@TipoDoc2, '')), trim(coalesce(@NroDoc2, '')));
