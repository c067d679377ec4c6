-- Servicios_Promos_Agencias_tmpGenerar()
-- Gives each stretch the agency dialog is for each agency it chose (the
-- session's rows of the template being edited), then clears both lists.
@include pricing/_common/PromosAgenciasAGTmp.sql;
@include pricing/_common/PromosAgenciasTRTmp.sql;
@include pricing/_common/PromosAgenciasTramosTmp.sql;
INSERT OR IGNORE INTO PromosAgenciasTramosTmp (Empresa, Origen, Destino, Calidad, FPago, Agencia)
SELECT t.Empresa, t.Origen, t.Destino, t.Calidad, t.FPago, a.Agencia
  FROM PromosAgenciasTRTmp t JOIN PromosAgenciasAGTmp a ON a.Empresa = t.Empresa;
DELETE FROM PromosAgenciasAGTmp;
DELETE FROM PromosAgenciasTRTmp;
