-- Personal_Rendicion_Cabecera_Alta(@Conexion)
-- Saves the settlement whose items the session holds under the key: the
-- voucher counts them as accounted for, the cash handed back enters the
-- settling agency's cash and what exceeds the pending amount is paid back
-- out of it, the person's current account takes the settlement, and the
-- items are cleared. Answers the settlement's id and amount, and the cash
-- movements with their amounts and agency.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/RendicionTmp.sql;
@include staffpay/_common/RendicionGrabar.sql;
SELECT 0 AS Error, '' AS Mensaje, @Cabecera AS CabeceraId, @N AS Numero, @Total AS "Monto::money",
       @Efectivo AS "Efectivo::money", @MovimientoEfectivo AS "MovimientoEfectivo::int", @Egreso AS "Egreso::money",
       @MovimientoEgreso AS "MovimientoEgreso::int", @Ag AS Agencia,
       coalesce((SELECT Nombre FROM Agencias WHERE Agencia = @Ag), '') AS AgenciaNombre;
