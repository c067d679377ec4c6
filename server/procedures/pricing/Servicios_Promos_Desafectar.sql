-- Servicios_Promos_Desafectar(@Empresa, @Numero, @Servicio, @Fecha)
-- Takes one dated service out of the services a promotion template covers.
-- Answers 0 when it did.
SELECT s.ServicioId AS "@ServicioDesaf" FROM Servicios s
 WHERE s.Empresa = codigo(@Empresa) AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(trim(coalesce(@Fecha, '')));
SELECT 1 AS "@refuse", 'El servicio no está en la promoción' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PromocionesPlantillasServicios
                    WHERE Empresa = codigo(@Empresa) AND Numero = CAST(@Numero AS INT) AND ServicioId = @ServicioDesaf);
DELETE FROM PromocionesPlantillasServicios
 WHERE Empresa = codigo(@Empresa) AND Numero = CAST(@Numero AS INT) AND ServicioId = @ServicioDesaf;
SELECT 0 AS Error, '' AS Mensaje;
