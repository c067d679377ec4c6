-- Viajes_Especiales_Contrato_Servicio_Items_ComboGR()
-- The catalogue of priced items, by code.
SELECT CAST(Codigo AS TEXT) AS "Codigo::varchar(10)", Descripcion,
       CASE WHEN CostoAdicional = 1 THEN '1' ELSE '0' END AS "CostoAdicional::char(1)",
       CASE WHEN CalculaPorKilometros = 1 THEN '1' ELSE '0' END AS "CalculaPorKilometros::char(1)",
       ValorKilometro, ValorImporte
  FROM ViajesEspecialesItems ORDER BY Codigo;
