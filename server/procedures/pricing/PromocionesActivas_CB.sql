-- PromocionesActivas_CB(@Empresa)
-- The active promotions (special fare tables in force) of a company (a combo
-- text: its code counts), as combo items "number - name".
SELECT printf('%d', TarifarioId) || ' - ' || Nombre AS "Promocion::varchar(60)"
  FROM TarifariosEspeciales
 WHERE Empresa = codigo(@Empresa) AND Activo = 'S' AND date(VigenciaHasta) >= date(getdate())
 ORDER BY TarifarioId;
