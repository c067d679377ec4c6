-- frmReportesConfigUsuarios_Design(@Empresa)
-- The printed documents the company has several report models of, then,
-- per document in that order, its models as choices numbered across all the
-- company's models (Indice).
SELECT codigo(@Empresa) AS "@E";
CREATE TEMP TABLE IF NOT EXISTS ReportesConfigTmp (Fila INT, ReporteID INT, Reporte TEXT);
DELETE FROM ReportesConfigTmp;
INSERT INTO ReportesConfigTmp (Fila, ReporteID, Reporte)
SELECT row_number() OVER (ORDER BY t.ReporteID), t.ReporteID, t.Descripcion
  FROM ReportesTipos t
 WHERE EXISTS (SELECT 1 FROM ReportesModelos m WHERE m.Empresa = @E AND m.ReporteID = t.ReporteID);
CREATE TEMP TABLE IF NOT EXISTS ReportesConfigModelosTmp (Indice INT, ReporteID INT, SistemaOperativoID INT,
                                                          TipoImpresoraID INT, Texto TEXT);
DELETE FROM ReportesConfigModelosTmp;
INSERT INTO ReportesConfigModelosTmp (Indice, ReporteID, SistemaOperativoID, TipoImpresoraID, Texto)
SELECT row_number() OVER (ORDER BY ReporteID, SistemaOperativoID, TipoImpresoraID), ReporteID, SistemaOperativoID,
       TipoImpresoraID, Descripcion
  FROM ReportesModelos WHERE Empresa = @E;
SELECT printf('%d', ReporteID) AS ReporteID, Reporte, '' AS Indice, '' AS SistemaOperativoID, '' AS Tipo,
       '' AS TipoImpresoraID
  FROM ReportesConfigTmp ORDER BY Fila;
SELECT 1 AS "@N";
@include admin/_common/ReportesConfigModelos.sql;
SELECT 2 AS "@N";
@include admin/_common/ReportesConfigModelos.sql;
SELECT 3 AS "@N";
@include admin/_common/ReportesConfigModelos.sql;
SELECT 4 AS "@N";
@include admin/_common/ReportesConfigModelos.sql;
SELECT 5 AS "@N";
@include admin/_common/ReportesConfigModelos.sql;
