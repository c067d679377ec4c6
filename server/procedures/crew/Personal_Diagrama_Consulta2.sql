-- Personal_Diagrama_Consulta2(@Cadena, @Empresa)
-- The detail of a bar of the staff diagram; the key names the service and
-- the person (lblLegajo). The company comes in the key.
@include crew/_common/Diagrama_Detalle.sql;
