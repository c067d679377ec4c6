-- Pasajeros_Parametros_Ventas_Columnas_tmp_Limpiar()
-- Starts the session's batch of sale columns.
@include passengers/_common/PasajerosParametrosVentasColumnasTmp.sql;
DELETE FROM PasajerosParametrosVentasColumnasTmp;
