-- One version of the expense parameters, @E and @Item, in the columns of
-- the editor's controls (no row when it does not exist).
SELECT Empresa AS lblEmpresa,
       ValorDesayuno AS "fpValorDesayuno::money", ValorAlmuerzo AS "fpValorAlmuerzo::money",
       ValorMerienda AS "fpValorMerienda::money", ValorCena AS "fpValorCena::money",
       '01/01/1900 ' || CobraDesayuno AS fpCobraDesayuno, '01/01/1900 ' || CobraAlmuerzo AS fpCobraAlmuerzo,
       '01/01/1900 ' || CobraMerienda AS fpCobraMerienda, '01/01/1900 ' || CobraCena AS fpCobraCena,
       '01/01/1900 ' || NoCobraDesayuno AS fpNoCobraDesayuno, '01/01/1900 ' || NoCobraAlmuerzo AS fpNoCobraAlmuerzo,
       '01/01/1900 ' || NoCobraMerienda AS fpNoCobraMerienda, '01/01/1900 ' || NoCobraCena AS fpNoCobraCena,
       CamaDesde1 AS fpCamaDesde1, CamaHasta1 AS fpCamaHasta1, CamaValor1 AS "fpCamaValor1::money",
       CamaDesde2 AS fpCamaDesde2, CamaHasta2 AS fpCamaHasta2, CamaValor2 AS "fpCamaValor2::money",
       CamaDesde3 AS fpCamaDesde3, CamaValor3 AS "fpCamaValor3::money",
       CamaAdicional AS chkCamaAdicional,
       '01/01/1900 ' || CamaAdicionalDesde AS fpCamaAdicionalDesde, '01/01/1900 ' || CamaAdicionalHasta AS fpCamaAdicionalHasta,
       CamaAdicionalValor AS "fpCamaAdicionalValor::money", ValorCama AS "fpValorCama::money",
       BloqueaDesayuno AS chkBloqueaDesayuno, BloqueaAlmuerzo AS chkBloqueaAlmuerzo, BloqueaMerienda AS chkBloqueaMerienda,
       BloqueaCena AS chkBloqueaCena, BloqueaCama AS chkBloqueaCama,
       ModoCalculo AS optModoCalculo, OtrosGastos AS optOtrosGastos,
       Reimpresion AS chkReimpresion, MasdeunReintegro AS chkMasdeunReintegro, ImpresionMuestraLista AS chkImpresionMuestraLista,
       strftime('%d/%m/%Y %H:%M', AltaFecha) AS lblAltaFecha, AltaUsuario AS lblAltaUsuario
  FROM ReintegrosParametros WHERE Empresa = @E AND Item = @Item;
