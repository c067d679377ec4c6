-- Modelos_Tramos_Calidades_Viandas_Del(@ModeloId, @Orden, @Origen, @Destino, @Calidad, @ViandaTipoId, @Agencia, @Empresa, @Usuario, @Primera)
-- Takes the meal off a section and seat class of a model (nothing when it
-- has none). The first call of a save (@Primera -1) stamps the model's
-- change. Answers Error, Descripcion and the model's number of meals.
@include shell/_common/Usuario_Sesion.sql;
SELECT 1 AS "@Quitar";
@include planning/_common/Modelos_Vianda_Tramo.sql;
DELETE FROM ModelosViandas
 WHERE @Falla IS NULL AND Empresa = @E AND Modelo = @M AND OrdenDesde = @Desde AND OrdenHasta = CAST(@Orden AS INT)
   AND Calidad = trim(@Calidad);
@include planning/_common/Modelos_Vianda_Fin.sql;
