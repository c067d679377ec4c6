-- Cajas_Cierre_Generar5(@Agencia, @Usuario, @Tipo)
-- Closes the cash box of an agency and user: "P" makes (or makes again) the
-- preliminary closing of the open movements, "C" the final closing, which
-- takes them and ends the preliminary. Refused with 3 when the user does not
-- hold the cash section's right to close, with 1 while no movement is open,
-- with 2 for another kind.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Agencia, ''))) AS "@Ag", @UsuarioSesion AS "@Us",
       upper(trim(coalesce(@Tipo, ''))) AS "@T", -1 AS "@Num",
       'Caja' AS "@SubSistemaDerecho", 'Cierre de Caja' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 3 AS "@refuse", 'No tiene permiso para generar el cierre de caja' AS "@message" WHERE NOT @TieneDerecho;
@include operations/_common/Cajas_MovimientosAbiertos.sql;
SELECT 2 AS "@refuse", 'Tipo de cierre desconocido' AS "@message" WHERE @T NOT IN ('P', 'C');
SELECT 1 AS "@refuse", 'No hay movimientos de caja pendientes de cierre' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM CajaMovimientos);
INSERT OR REPLACE INTO Cajas_Preliminares (Agencia, Usuario, Fecha) SELECT @Ag, @Us, getdate() WHERE @T = 'P';
SELECT coalesce(max(Numero), 0) + 1 AS "@Nuevo" FROM Cajas_Cierres;
INSERT INTO Cajas_Cierres (Numero, Agencia, Usuario, Fecha) SELECT @Nuevo, @Ag, @Us, getdate() WHERE @T = 'C';
UPDATE Agencias_CtaCte SET CierreCaja = @Nuevo
 WHERE @T = 'C' AND MovimientoId IN (SELECT MovimientoId FROM CajaMovimientos);
DELETE FROM Cajas_Preliminares WHERE @T = 'C' AND Agencia = @Ag AND Usuario = @Us;
SELECT 0 AS Error, CASE WHEN @T = 'C' THEN 'Cierre de caja ' || @Nuevo || ' generado' ELSE 'Preliminar generado' END AS Mensaje;
