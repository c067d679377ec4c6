-- The selling agencies of company @E and their commission mark on model @M
-- as it stands: the model's own mark, else the company's, else 1. An agency
-- sells for a company when it is the company's or has the company's row in
-- Agencias_Empresas. Fills the session's temporary table MarcasModelo
-- (Agencia, Nombre, Comision, SobreTasa) anew. Sets nothing.
CREATE TEMP TABLE IF NOT EXISTS MarcasModelo (Agencia TEXT PRIMARY KEY, Nombre TEXT, Comision INT, SobreTasa MONEY);
DELETE FROM MarcasModelo;
INSERT INTO MarcasModelo (Agencia, Nombre, Comision, SobreTasa)
SELECT a.Agencia, a.Nombre, coalesce(aem.Comision, ae.Comision, 1), coalesce(ae.SobreTasa, 0)
  FROM Agencias a
  LEFT JOIN Agencias_Empresas ae ON ae.Empresa = @E AND ae.Agencia = a.Agencia
  LEFT JOIN Agencias_Empresas_Modelos aem ON aem.Empresa = @E AND aem.Modelo = @M AND aem.Agencia = a.Agencia
 WHERE a.Activa = 'S' AND (a.Empresa = @E OR ae.Agencia IS NOT NULL);
