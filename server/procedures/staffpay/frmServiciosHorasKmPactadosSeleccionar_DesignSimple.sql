-- frmServiciosHorasKmPactadosSeleccionar_DesignSimple(@ServicioID)
-- A new service's agreed values and the ones its company keeps for its
-- journey's ends: header, kilometres, hours.
SELECT CAST(trim(coalesce(@ServicioID, '')) AS INT) AS "@S";
@include staffpay/_common/PactadosServicio.sql;
