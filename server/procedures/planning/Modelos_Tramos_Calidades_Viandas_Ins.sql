-- Modelos_Tramos_Calidades_Viandas_Ins(@ModeloId, @Orden, @Origen, @Destino, @Calidad, @ViandaTipoId, @Agencia, @Empresa, @Usuario, @Primera)
-- Gives a section and seat class of a model a meal type and its delivery
-- place, or changes them. The first call of a save (@Primera -1) stamps the
-- model's change. Answers Error, Descripcion and the model's number of meals.
@include shell/_common/Usuario_Sesion.sql;
SELECT 0 AS "@Quitar";
@include planning/_common/Modelos_Vianda_Tramo.sql;
INSERT OR REPLACE INTO ModelosViandas (Empresa, Modelo, OrdenDesde, OrdenHasta, Calidad, TipoVianda, Agencia, AltaUsuario, AltaFecha)
SELECT @E, @M, @Desde, CAST(@Orden AS INT), trim(@Calidad), @Tipo, codigo(@Agencia), @UsuarioSesion,
       getdate()
 WHERE @Falla IS NULL;
@include planning/_common/Modelos_Vianda_Fin.sql;
