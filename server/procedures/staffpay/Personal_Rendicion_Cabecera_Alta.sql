-- Personal_Rendicion_Cabecera_Alta(@Conexion)
-- Saves the settlement whose items the session holds under the key: the
-- voucher counts them as accounted for (what exceeds its pending amount is
-- paid back out of the cash), the person's current account takes the
-- settlement, and the items are cleared.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/RendicionTmp.sql;
@include staffpay/_common/RendicionGrabar.sql;
SELECT 0 AS Error, '' AS Mensaje, @Cabecera AS CabeceraId;
