-- Modelos_Paradas_Inhab_Tmp_Insert(@Empresa, @Servicio, @ParadaOrigen, @ParadaDestino, @FechaBaja, @UsuarioBaja, @Usuario, @HorasAntes, @Grupo, @TiempoTipo, @TiempoCantidad)
-- One closed section of a model: from one stop to another, for an agency
-- group (0 every agency), released TiempoCantidad units (TiempoTipo D, H or
-- M) before the departure. The removal date and user are not used.
@include planning/_common/ModelosParadasInhabTmp.sql;
INSERT INTO ModelosParadasInhabTmp (Empresa, Modelo, Origen, Destino, Usuario, HorasAntes, Grupo, TiempoTipo, TiempoCantidad)
VALUES (codigo(@Empresa), trim(coalesce(@Servicio, '')), trim(coalesce(@ParadaOrigen, '')),
        trim(coalesce(@ParadaDestino, '')), trim(coalesce(@Usuario, '')), trim(coalesce(@HorasAntes, '')),
        trim(coalesce(@Grupo, '')), upper(trim(coalesce(@TiempoTipo, ''))), trim(coalesce(@TiempoCantidad, '')));
