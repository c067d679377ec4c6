-- Agencias_Empresas_Modelos_Ins(@Empresa, @Modelo)
-- Applies the commission marks the session sent for a model: each mark that
-- differs from the one that stands is kept as the model's own, and the
-- change is recorded with the agencies it changed, as the session's user's
-- whatever user the rows carry. Answers Error/Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include planning/_common/AgenciasEmpresasModelosTmp.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@M";
SELECT 1 AS "@refuse", 'No existe el modelo ' || @M || ' de la empresa ' || @E AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND Modelo = @M);
@include planning/_common/AgenciasEmpresasModelos_Marca.sql;
SELECT 2 AS "@refuse", 'La agencia ' || t.Agencia || ' no vende servicios de la empresa ' || @E AS "@message"
  FROM AgenciasEmpresasModelosTmp t
 WHERE t.Empresa = @E AND t.Modelo = @M AND NOT EXISTS (SELECT 1 FROM MarcasModelo m WHERE m.Agencia = t.Agencia)
 LIMIT 1;
CREATE TEMP TABLE IF NOT EXISTS CambiosModelo (Agencia TEXT PRIMARY KEY, ValorAnt INT, Valor INT);
DELETE FROM CambiosModelo;
INSERT OR REPLACE INTO CambiosModelo (Agencia, ValorAnt, Valor)
SELECT t.Agencia, m.Comision, t.Valor
  FROM AgenciasEmpresasModelosTmp t JOIN MarcasModelo m ON m.Agencia = t.Agencia
 WHERE t.Empresa = @E AND t.Modelo = @M AND t.Valor <> m.Comision
 ORDER BY t.Orden;
SELECT count(*) AS "@Cambios" FROM CambiosModelo;
INSERT INTO Agencias_Empresas_Hist (Empresa, Modelo, Usuario, Fecha)
SELECT @E, @M, @UsuarioSesion, getdate() WHERE @Cambios > 0;
SELECT max(Id) AS "@Cambio" FROM Agencias_Empresas_Hist WHERE Empresa = @E AND Modelo = @M AND @Cambios > 0;
INSERT INTO Agencias_Empresas_HistDet (Id, Agencia, ValorAnt, Valor)
SELECT @Cambio, Agencia, ValorAnt, Valor FROM CambiosModelo WHERE @Cambio IS NOT NULL;
INSERT OR REPLACE INTO Agencias_Empresas_Modelos (Empresa, Modelo, Agencia, Comision, Usuario, Fecha)
SELECT @E, @M, Agencia, Valor, @UsuarioSesion, getdate() FROM CambiosModelo;
DELETE FROM AgenciasEmpresasModelosTmp WHERE Empresa = @E AND Modelo = @M;
SELECT 0 AS Error, '' AS Mensaje;
