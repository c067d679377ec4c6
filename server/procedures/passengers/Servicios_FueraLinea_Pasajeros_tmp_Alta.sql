-- Servicios_FueraLinea_Pasajeros_tmp_Alta(@Empresa, @Servicio, @Fecha, @Orden, @Butaca, @Nombre, @FechaNacimiento, @Nacionalidad, @Ocupacion, @Sexo, @TipoDoc, @NroDoc, @PaisResidencia, @EstadoCivil, @Telefono)
-- One passenger row of the off-line list being saved.
@include passengers/_common/FueraLineaPasajerosTmp.sql;
INSERT INTO FueraLineaPasajerosTmp
VALUES (@Empresa, @Servicio, @Fecha, @Orden, @Butaca, coalesce(@Nombre, ''), coalesce(@FechaNacimiento, ''),
        coalesce(@Nacionalidad, ''), coalesce(@Ocupacion, ''), coalesce(@Sexo, ''), coalesce(@TipoDoc, ''),
        coalesce(@NroDoc, ''), coalesce(@PaisResidencia, ''), coalesce(@EstadoCivil, ''), coalesce(@Telefono, ''));
