-- Personal_Rendicion_Tmp_Delete(@Conexion)
-- Clears the temporary items of one settlement.
@include staffpay/_common/RendicionTmp.sql;
DELETE FROM RendicionTmp WHERE Conexion = @Conexion;
