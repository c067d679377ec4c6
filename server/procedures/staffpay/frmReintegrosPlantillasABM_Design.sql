-- frmReintegrosPlantillasABM_Design(@Empresa, @Codigo)
-- The company's current meal and bed values (no row without expense
-- parameters) and the template's row (no row for a new or unknown code).
SELECT codigo(@Empresa) AS "@E", 0 AS "@Item";
@include staffpay/_common/ParametrosVigentes.sql;
SELECT ValorDesayuno AS "fpValorDesayuno::money", ValorAlmuerzo AS "fpValorAlmuerzo::money",
       ValorMerienda AS "fpValorMerienda::money", ValorCena AS "fpValorCena::money", ValorCama AS "fpValorCama::money"
  FROM ReintegrosParametros WHERE Empresa = @E AND Item = @Item;
SELECT Descripcion, Observaciones, DesayunoCant, AlmuerzoCant, MeriendaCant, CenaCant, CamaCant, MontoFijo AS "MontoFijo::money"
  FROM Reintegros_Plantillas WHERE Empresa = @E AND Codigo = trim(coalesce(@Codigo, ''));
