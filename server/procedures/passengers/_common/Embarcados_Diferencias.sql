-- The boarded tickets and pass coupons of service @ServicioId whose boarded
-- amount differs from the amount accounted for (EmbarcadosMontos).
@include passengers/_common/EmbarcadosMontos.sql;
SELECT coalesce(CAST(Boleto AS TEXT), '') AS "Boleto ", coalesce(CAST(Abono AS TEXT), '') AS Abono,
       coalesce(CAST(Cupon AS TEXT), '') AS Cupon, Importe AS "Embarcado::money", Rendido AS "Rendido::money",
       round(Importe - Rendido, 4) AS "Diferencia::money"
  FROM EmbarcadosMontos WHERE ServicioId = @ServicioId AND round(Importe - Rendido, 4) <> 0 ORDER BY EmbarcadoId;
