-- Pasajeros_Parametros_Ventas_Columnas_tmp_Alta(@ModeloId, @Visible, @Orden)
-- One column of the session's batch of sale columns: the field, whether the
-- sale shows it ("0" or "1") and its place.
@include passengers/_common/PasajerosParametrosVentasColumnasTmp.sql;
INSERT INTO PasajerosParametrosVentasColumnasTmp (ModeloId, Visible, Orden)
VALUES (trim(coalesce(@ModeloId, '')), trim(coalesce(@Visible, '')), trim(coalesce(@Orden, '')));
