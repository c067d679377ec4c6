-- The section and seat class of model @ModeloId that a meal call names: its
-- destination stop at order @Orden of the model's journey, its origin
-- @Origen (a stop code) the nearest stop before it. Reads @Quitar (1 when
-- the meal is removed: the meal type and the place are not looked at). Sets
-- @E and @M (the model's company and code), @Desde (the origin's order),
-- @Tipo (the meal type's code) and @Falla (why the call is refused; NULL
-- when it is not).
SELECT Empresa AS "@E", Modelo AS "@M", Recorrido AS "@Recorrido" FROM Modelos WHERE ModeloId = CAST(@ModeloId AS INT);
SELECT max(Orden) AS "@Desde" FROM RecorridosParadas
 WHERE Recorrido = @Recorrido AND printf('%03d', Parada) = trim(coalesce(@Origen, '')) AND Orden < CAST(@Orden AS INT);
SELECT Codigo AS "@Tipo" FROM ViandasTipos WHERE Id = CAST(@ViandaTipoId AS INT) AND Empresa = @E AND Anulado = 0;
SELECT CASE
         WHEN @M IS NULL THEN 'No existe el modelo'
         WHEN @Desde IS NULL OR NOT EXISTS (SELECT 1 FROM RecorridosParadas WHERE Recorrido = @Recorrido
                                              AND Orden = CAST(@Orden AS INT)
                                              AND printf('%03d', Parada) = trim(coalesce(@Destino, '')))
           THEN 'El tramo ' || trim(coalesce(@Origen, '')) || ' - ' || trim(coalesce(@Destino, ''))
                || ' no es del recorrido del modelo'
         WHEN NOT EXISTS (SELECT 1 FROM DistribucionesCalidades dc JOIN Modelos m ON m.Empresa = dc.Empresa
                           AND m.Distribucion = dc.Distribucion
                          WHERE m.ModeloId = CAST(@ModeloId AS INT) AND dc.Calidad = trim(coalesce(@Calidad, '')))
              AND @Quitar = 0
           THEN 'La calidad ' || trim(coalesce(@Calidad, '')) || ' no es del plano del modelo'
         WHEN @Quitar = 0 AND @Tipo IS NULL THEN 'El tipo de vianda no existe o está anulado'
         WHEN @Quitar = 0 AND NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = codigo(@Agencia) AND Activa = 'S')
           THEN 'El lugar de entrega es requerido para todos los tramos.'
       END AS "@Falla";
