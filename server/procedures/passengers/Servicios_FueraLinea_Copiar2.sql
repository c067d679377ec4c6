-- Servicios_FueraLinea_Copiar2(@ServicioFueraLineaId, @Fecha, @Usuario, @Cantidad)
-- Copies an off-line service of the old format to another departure, as many times as asked.
-- Answers Error (0 created, 1 it already exists), Mensaje and the codes made.
@include shell/_common/Usuario_Sesion.sql;
SELECT '0' AS "@Formato";
@include passengers/_common/FueraLinea_Copiar.sql;
