-- frmServiciosHorasKmPactadosSeleccionar_DesignDoble(@ServicioID, @ServicioId2)
-- The three result sets of each of the two services a split leaves.
SELECT CAST(trim(coalesce(@ServicioID, '')) AS INT) AS "@S";
@include staffpay/_common/PactadosServicio.sql;
SELECT CAST(trim(coalesce(@ServicioId2, '')) AS INT) AS "@S";
@include staffpay/_common/PactadosServicio.sql;
