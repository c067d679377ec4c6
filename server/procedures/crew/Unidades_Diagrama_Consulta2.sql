-- Unidades_Diagrama_Consulta2(@Cadena, @Empresa)
-- The detail of a bar of the bus diagram. The company comes in the key.
@include crew/_common/Diagrama_Detalle.sql;
