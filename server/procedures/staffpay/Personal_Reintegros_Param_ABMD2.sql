-- Personal_Reintegros_Param_ABMD2(@Operacion, @lblEmpresa, @fpValorDesayuno, @fpValorAlmuerzo, @fpValorMerienda, @fpValorCena, @fpCobraDesayuno, @fpCobraAlmuerzo, @fpCobraMerienda, @fpCobraCena, @fpNoCobraDesayuno, @fpNoCobraAlmuerzo, @fpNoCobraMerienda, @fpNoCobraCena, @fpCamaDesde1, @fpCamaHasta1, @fpCamaValor1, @fpCamaDesde2, @fpCamaHasta2, @fpCamaValor2, @fpCamaDesde3, @fpCamaValor3, @chkCamaAdicional, @fpCamaAdicionalDesde, @fpCamaAdicionalHasta, @fpCamaAdicionalValor, @fpValorCama, @chkBloqueaDesayuno, @chkBloqueaAlmuerzo, @chkBloqueaMerienda, @chkBloqueaCena, @chkBloqueaCama, @optModoCalculo, @optOtrosGastos, @chkReimpresion, @chkMasdeunReintegro, @chkImpresionMuestraLista, @lblAltaFecha, @lblAltaUsuario)
-- Saves a new version of a company's expense parameters ("A"), which comes
-- into force. Returns 0 when saved, else the number of the check that refused.
@include shell/_common/Usuario_Sesion.sql;
SELECT EXISTS (SELECT 1 FROM (VALUES (@fpValorDesayuno), (@fpValorAlmuerzo), (@fpValorMerienda), (@fpValorCena), (@fpCamaValor1), (@fpCamaValor2), (@fpCamaValor3), (@fpCamaAdicionalValor), (@fpValorCama))
               WHERE trim(column1) <> '' AND dinero(column1) IS NULL) AS "@ImporteInvalido";
@include pricing/_common/Importes_Validos.sql;
SELECT trim(coalesce(@lblEmpresa, '')) AS "@E";
SELECT 1 AS "@return" WHERE upper(trim(coalesce(@Operacion, ''))) <> 'A';
SELECT 2 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 3 AS "@return"
 WHERE coalesce(dinero(@fpValorDesayuno), 0) <= 0
    OR coalesce(dinero(@fpValorAlmuerzo), 0) <= 0
    OR coalesce(dinero(@fpValorMerienda), 0) <= 0
    OR coalesce(dinero(@fpValorCena), 0) <= 0;
SELECT coalesce((SELECT max(Item) FROM ReintegrosParametros WHERE Empresa = @E), 0) + 1 AS "@Item";
INSERT INTO ReintegrosParametros (Empresa, Item, ValorDesayuno, ValorAlmuerzo, ValorMerienda, ValorCena,
    CobraDesayuno, CobraAlmuerzo, CobraMerienda, CobraCena, NoCobraDesayuno, NoCobraAlmuerzo, NoCobraMerienda, NoCobraCena,
    CamaDesde1, CamaHasta1, CamaValor1, CamaDesde2, CamaHasta2, CamaValor2, CamaDesde3, CamaValor3,
    CamaAdicional, CamaAdicionalDesde, CamaAdicionalHasta, CamaAdicionalValor, ValorCama,
    BloqueaDesayuno, BloqueaAlmuerzo, BloqueaMerienda, BloqueaCena, BloqueaCama, ModoCalculo, OtrosGastos,
    Reimpresion, MasdeunReintegro, ImpresionMuestraLista, AltaFecha, AltaUsuario)
VALUES (@E, @Item,
    coalesce(dinero(@fpValorDesayuno), 0), coalesce(dinero(@fpValorAlmuerzo), 0),
    coalesce(dinero(@fpValorMerienda), 0), coalesce(dinero(@fpValorCena), 0),
    substr(trim(@fpCobraDesayuno), -5), substr(trim(@fpCobraAlmuerzo), -5), substr(trim(@fpCobraMerienda), -5), substr(trim(@fpCobraCena), -5),
    substr(trim(@fpNoCobraDesayuno), -5), substr(trim(@fpNoCobraAlmuerzo), -5), substr(trim(@fpNoCobraMerienda), -5),
    substr(trim(@fpNoCobraCena), -5),
    CAST(coalesce(nullif(trim(@fpCamaDesde1), ''), '0') AS INT), CAST(coalesce(nullif(trim(@fpCamaHasta1), ''), '0') AS INT),
    coalesce(dinero(@fpCamaValor1), 0),
    CAST(coalesce(nullif(trim(@fpCamaDesde2), ''), '0') AS INT), CAST(coalesce(nullif(trim(@fpCamaHasta2), ''), '0') AS INT),
    coalesce(dinero(@fpCamaValor2), 0),
    CAST(coalesce(nullif(trim(@fpCamaDesde3), ''), '0') AS INT), coalesce(dinero(@fpCamaValor3), 0),
    CASE WHEN trim(@chkCamaAdicional) = '1' THEN '1' ELSE '0' END,
    substr(trim(@fpCamaAdicionalDesde), -5), substr(trim(@fpCamaAdicionalHasta), -5),
    coalesce(dinero(@fpCamaAdicionalValor), 0), coalesce(dinero(@fpValorCama), 0),
    CASE WHEN trim(@chkBloqueaDesayuno) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@chkBloqueaAlmuerzo) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@chkBloqueaMerienda) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@chkBloqueaCena) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@chkBloqueaCama) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@optModoCalculo) = 'S' THEN 'S' ELSE 'H' END, CASE WHEN trim(@optOtrosGastos) = 'R' THEN 'R' ELSE 'N' END,
    CASE WHEN trim(@chkReimpresion) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@chkMasdeunReintegro) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@chkImpresionMuestraLista) = '1' THEN '1' ELSE '0' END,
    getdate(), @UsuarioSesion);
SELECT 0 AS "@return";
