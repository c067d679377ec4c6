-- Servicios_Orden_Salida_Asi(@Empresa, @Codigo, @Fecha, @OrdenSalida)
-- Sets the departure order (the bay's text, at most 10 characters) of a
-- dated service; a deleted or unknown service is left alone.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@S";
SELECT 'El orden de salida no puede tener más de 10 caracteres' AS "@raiserror" WHERE length(trim(coalesce(@OrdenSalida, ''))) > 10;
UPDATE Servicios SET OrdenSalida = trim(coalesce(@OrdenSalida, ''))
 WHERE Empresa = @E AND Servicio = @S AND Fecha = fecha(@Fecha) AND Estado <> 'SE';
