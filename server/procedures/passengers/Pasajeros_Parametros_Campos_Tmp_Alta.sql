-- Pasajeros_Parametros_Campos_Tmp_Alta(@ModeloId, @ObligatorioVenta, @ObligatorioReserva, @Formato, @Mayusculas = NULL)
-- One field of the session's batch of rules: whether it is required on sale
-- and on booking ("0" or "1"), the mask and whether it goes in capitals. The
-- older four-argument form (@ModeloId, required, mask, capitals) is told by
-- the missing fifth: its one required flag serves both, and its third and
-- fourth arguments are the mask and the capitals.
@include passengers/_common/PasajerosParametrosCamposTmp.sql;
SELECT @Mayusculas IS NULL AS "@Corta";
INSERT INTO PasajerosParametrosCamposTmp (ModeloId, ObligatorioVenta, ObligatorioReserva, Formato, Mayusculas)
SELECT trim(coalesce(@ModeloId, '')), trim(coalesce(@ObligatorioVenta, '')),
       trim(coalesce(CASE WHEN @Corta THEN @ObligatorioVenta ELSE @ObligatorioReserva END, '')),
       trim(coalesce(CASE WHEN @Corta THEN @ObligatorioReserva ELSE @Formato END, '')),
       trim(coalesce(CASE WHEN @Corta THEN @Formato ELSE @Mayusculas END, ''));
