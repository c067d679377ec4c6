-- Servicios_FueraLinea_Copiar3(@ServicioFueraLineaId, @Fecha, @Usuario, @Cantidad)
-- Copies an off-line service of the new format to another departure, as many times as asked.
-- Answers Error (0 created, 1 it already exists), Mensaje and the codes made.
@include shell/_common/Usuario_Sesion.sql;
SELECT '1' AS "@Formato";
@include passengers/_common/FueraLinea_Copiar.sql;
