-- Butacas_Estados_Tmp_Del(@Empresa)
-- Clears the session's seat-state rows of the company's services.
@include seats/_common/ButacasEstadosTmp.sql;
DELETE FROM ButacasEstadosTmp WHERE Empresa = @Empresa;
