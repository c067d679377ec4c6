-- Distribuciones_Butacas_Tmp_Del()
-- Clears the session's cell rows of the seat map being saved; made on the
-- first clear. Distribuciones_Butacas_Alta2 fills it, Distribuciones_Alta3
-- takes its rows over.
@include seats/_common/DistribucionesButacasTmp.sql;
DELETE FROM DistribucionesButacasTmp;
