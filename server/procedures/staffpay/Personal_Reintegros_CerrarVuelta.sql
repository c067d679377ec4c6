-- Personal_Reintegros_CerrarVuelta(@Empresa, @Reintegro, @Usuario, @Cierre)
-- Records the real return of a trip voucher: the close of its last section,
-- between the trip's departure and now.
@include shell/_common/Usuario_Sesion.sql;
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(nullif(trim(coalesce(@Reintegro, '')), '') AS INT) AS "@N",
       fecha(@Cierre) AS "@C";
SELECT 1 AS "@refuse", 'No existe el reintegro ' || coalesce(@Reintegro, '') AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N AND Tipo <> 'GU');
SELECT 2 AS "@refuse", 'Debe ingresar la fecha y hora de llegada' AS "@message" WHERE @C IS NULL;
SELECT 3 AS "@refuse", 'La llegada no puede ser anterior a la salida del viaje' AS "@message"
 WHERE @C < (SELECT min(Salida) FROM PersonalReintegrosItems WHERE Empresa = @E AND Numero = @N);
SELECT 4 AS "@refuse", 'La llegada no puede ser posterior a la fecha y hora actual' AS "@message" WHERE @C > getdate();
UPDATE PersonalReintegrosItems SET CierreVuelta = @C
 WHERE Empresa = @E AND Numero = @N
   AND Item = (SELECT max(Item) FROM PersonalReintegrosItems WHERE Empresa = @E AND Numero = @N);
INSERT INTO PersonalReintegrosCierres (Empresa, Numero, Cierre, Usuario, Fecha)
VALUES (@E, @N, @C, @UsuarioSesion, getdate())
ON CONFLICT (Empresa, Numero) DO UPDATE SET Cierre = excluded.Cierre, Usuario = excluded.Usuario, Fecha = excluded.Fecha;
UPDATE PersonalReintegros SET CerroVuelta = '1', CierreFecha = @C, CierreUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Numero = @N;
SELECT 0 AS Error, '' AS Mensaje;
