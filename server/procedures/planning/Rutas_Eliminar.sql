-- Rutas_Eliminar(@Empresa, @Ruta)
-- Deletes a route with its stops; a route that journeys run on stays.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Ruta, '')) AS "@R";
SELECT 1 AS "@refuse", 'No existe la ruta ' || @R AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM RutasEmpresas WHERE Empresa = @E AND Ruta = @R);
SELECT 2 AS "@refuse", 'No se puede borrar ya que fue utilizada en uno o más recorridos' AS "@message"
 WHERE EXISTS (SELECT 1 FROM RecorridosDatos WHERE Empresa = @E AND Ruta = @R);
DELETE FROM RutasItems WHERE Empresa = @E AND Ruta = @R;
DELETE FROM RutasEmpresas WHERE Empresa = @E AND Ruta = @R;
SELECT 0 AS Error, '' AS Mensaje;
