-- Modelos_Agencias_Trafico_Insert()
-- Makes the session's rows the traffic offices of their model (its own office
-- stays its own); with no rows, the model the session listed last keeps no
-- office besides its own. Answers one row, Error (0 done) and Texto.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/ModelosAgenciasTraficoTmp.sql;
SELECT coalesce((SELECT min(Empresa) FROM ModelosAgenciasTraficoTmp), (SELECT Empresa FROM ModeloAgenciasTraficoListado))
           AS "@E",
       coalesce((SELECT min(Modelo) FROM ModelosAgenciasTraficoTmp), (SELECT Modelo FROM ModeloAgenciasTraficoListado))
           AS "@M",
       (SELECT count(DISTINCT Empresa || '|' || Modelo) FROM ModelosAgenciasTraficoTmp) AS "@Modelos";
SELECT (SELECT t.Agencia FROM ModelosAgenciasTraficoTmp t
         WHERE NOT EXISTS (SELECT 1 FROM Agencias a WHERE a.Agencia = t.Agencia AND a.EsTrafico = 'S' AND a.Empresa = @E)
         LIMIT 1) AS "@AgenciaAjena";
SELECT CASE WHEN @M IS NULL OR @Modelos > 1 THEN 1
            WHEN NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND Modelo = @M) THEN 2
            WHEN @AgenciaAjena IS NOT NULL THEN 3 ELSE 0 END AS "@Falla";
SELECT CASE @Falla WHEN 1 THEN 'No se indicó el modelo de las agencias de tráfico'
                   WHEN 2 THEN 'El modelo ' || @M || ' no existe'
                   WHEN 3 THEN 'La agencia ' || @AgenciaAjena || ' no es una agencia de tráfico de la empresa'
                   ELSE '' END AS "@Texto";
DELETE FROM Modelos_Agencias_Trafico
 WHERE @Falla = 0 AND Empresa = @E AND Modelo = @M AND Agencia NOT IN (SELECT Agencia FROM ModelosAgenciasTraficoTmp);
INSERT OR IGNORE INTO Modelos_Agencias_Trafico (Empresa, Modelo, Agencia, Usuario, Fecha)
SELECT DISTINCT @E, @M, t.Agencia, @UsuarioSesion, getdate() FROM ModelosAgenciasTraficoTmp t
 WHERE @Falla = 0 AND t.Agencia <> coalesce((SELECT AgenciaTrafico FROM Modelos WHERE Empresa = @E AND Modelo = @M), '');
DELETE FROM ModelosAgenciasTraficoTmp WHERE @Falla = 0;
SELECT @Falla AS "Error::int", @Texto AS "Texto::varchar(120)";
