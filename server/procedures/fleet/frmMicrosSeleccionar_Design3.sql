-- frmMicrosSeleccionar_Design3(@Empresa, @Legajo)
-- The multiple bus assignment's lists: the traffic heads of the companies
-- the user works with, as combo texts (agency and name).
@include fleet/_common/Usuario_Autorizado.sql;
SELECT 'cboCabeceraTrafico' AS NombreControl;
@include fleet/_common/Cabeceras_Autorizadas.sql;
SELECT 'FinAsignar' AS NombreControl;
