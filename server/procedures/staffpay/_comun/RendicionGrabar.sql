-- Saves the settlement whose items the session holds under @Conexion
-- (RendicionTmp); sets @Cabecera to its id.
SELECT Empresa AS "@E", Numero AS "@N", Agencia AS "@Ag", EmpresaLegajo AS "@PE", Legajo AS "@PL", Fecha AS "@F",
       Usuario AS "@U"
  FROM RendicionTmp WHERE Conexion = @Conexion ORDER BY Orden LIMIT 1;
SELECT coalesce(sum(Importe), 0) AS "@Total" FROM RendicionTmp WHERE Conexion = @Conexion;
SELECT coalesce((SELECT ARendir - Rendido FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N), 0) AS "@Pendiente";
SELECT 1 AS "@refuse", 'No hay montos a rendir.' AS "@message" WHERE @Total <= 0;
SELECT 2 AS "@refuse", 'El reintegro ' || @N || ' no tiene importe pendiente de rendición' AS "@message" WHERE @Pendiente <= 0;
SELECT 3 AS "@refuse", 'Los items no pertenecen a un mismo reintegro' AS "@message"
 WHERE EXISTS (SELECT 1 FROM RendicionTmp WHERE Conexion = @Conexion AND (Empresa <> @E OR Numero <> @N));
INSERT INTO PersonalRendiciones (Empresa, Numero, Agencia, EmpresaLegajo, Legajo, Fecha, Monto, Egreso, Usuario, AltaFecha)
VALUES (@E, @N, @Ag, @PE, @PL, @F, @Total, round(max(@Total - @Pendiente, 0), 4), @U, getdate());
SELECT last_insert_rowid() AS "@Cabecera";
INSERT INTO PersonalRendicionesItems (CabeceraId, Item, Tipo, Comprobante, Importe, Comentario)
SELECT @Cabecera, row_number() OVER (ORDER BY Orden), Tipo, Comprobante, Importe, Comentario
  FROM RendicionTmp WHERE Conexion = @Conexion;
UPDATE PersonalReintegros SET Rendido = round(Rendido + min(@Total, @Pendiente), 4) WHERE Empresa = @E AND Numero = @N;
INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, Reintegro, Usuario, AltaFecha)
SELECT @E, @PE, @PL, @F, 'RE', 'Rendición del reintegro ' || @N, min(@Total, @Pendiente), @N, @U, getdate()
 WHERE EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = 'RE');
DELETE FROM RendicionTmp WHERE Conexion = @Conexion;
