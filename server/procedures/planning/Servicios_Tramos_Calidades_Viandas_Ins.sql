-- Servicios_Tramos_Calidades_Viandas_Ins(@ServicioId, @Origen, @Destino, @Calidad, @ViandaTipoId, @Agencia, @Empresa, @Usuario, @Fecha)
-- Gives a section and seat class of a dated service a meal type and its
-- delivery place, or changes them. A refusal fails the whole text.
@include shell/_common/Usuario_Sesion.sql;
SELECT 0 AS "@Quitar";
@include planning/_common/Servicios_Vianda_Tramo.sql;
INSERT OR REPLACE INTO ServiciosViandas (ServicioId, Origen, Destino, Calidad, ViandaTipoId, Agencia, AltaUsuario, AltaFecha)
VALUES (CAST(@ServicioId AS INT), @Desde, @Hasta, trim(@Calidad), CAST(@ViandaTipoId AS INT), codigo(@Agencia),
        @UsuarioSesion, getdate());
