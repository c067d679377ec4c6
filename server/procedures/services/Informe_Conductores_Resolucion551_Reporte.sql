-- Informe_Conductores_Resolucion551_Reporte(@Conexion)
-- The rows of the RG 551 driver report the session wrote under the key.
@include services/_common/InformeConductores551Tmp.sql;
SELECT Empresa AS "Empresa::varchar(3)", EmpresaNombre AS "EmpresaNombre::varchar(50)", Servicio AS "Servicio::varchar(4)",
       Salida AS "Salida::varchar(16)", Llegada AS "Llegada::varchar(16)", Origen AS "Origen::varchar(50)",
       Destino AS "Destino::varchar(50)", Interno AS "Interno::varchar(6)", Chasis AS "Chasis::varchar(30)",
       Funcion AS "Funcion::varchar(20)", Legajo AS "Legajo::int", Conductor AS "Conductor::varchar(82)",
       Documento AS "Documento::varchar(12)"
  FROM InformeConductores551Tmp
 WHERE Conexion = CAST(trim(coalesce(@Conexion, '')) AS INT)
 ORDER BY Orden;
