-- Servicios_FueraLinea_Items_Consulta(@Empresa, @Servicio, @Fecha)
-- The priced items of an off-line service, as the editor's item grid shows them.
@include passengers/_common/FueraLinea_Clave.sql;
SELECT CAST(i.ServicioFLItemId AS TEXT) AS "ServicioFLItemId::varchar(10)", '0' AS "Eliminar::char(1)",
       CAST(i.Cantidad AS TEXT) AS "Cantidad::varchar(10)",
       c.Codigo || ' ' || c.Descripcion AS "Adicional::varchar(60)",
       i.CostoAdicional AS "$ Adicional::char(1)", i.PorKms AS "Por Kms::char(1)",
       CASE WHEN i.PorKms = '1' THEN printf('%.2f', i.Kilometros) ELSE '' END AS "Kilometros::varchar(14)",
       CASE WHEN i.PorKms = '1' THEN '' ELSE printf('%.2f', i.Importe) END AS "Importe::varchar(14)"
  FROM ServiciosFueraLineaItems i JOIN ViajesEspecialesItems c ON c.Codigo = i.Item
 WHERE i.ServicioId = @ServicioId
 ORDER BY i.ServicioFLItemId;
