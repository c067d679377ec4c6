-- The writes of a rules save, after its checks. Reads @Todas, @Codigo, @Tipo
-- and @AltaUsuario: the session's field rules become the sale ("V") rules
-- and, unless @Todas, the booking ("R") rules of the company (every company
-- when @Todas) for that kind of service; fields not sent keep their rules.
@include passengers/_common/PasajerosParametrosCamposTmp.sql;
INSERT OR REPLACE INTO PasajerosParametros (Empresa, TipoServicio, TipoOperacion, Campo, Obligatorio, Mayusculas, Formato, Orden)
SELECT e.Empresa, @Tipo, o.Operacion, m.Campo, CASE o.Operacion WHEN 'V' THEN t.ObligatorioVenta ELSE t.ObligatorioReserva END,
       t.Mayusculas, t.Formato, m.Orden
  FROM PasajerosParametrosCamposTmp t
  JOIN PasajerosParametrosModelos m ON CAST(m.ModeloId AS TEXT) = t.ModeloId
  JOIN Empresas e ON @Todas OR e.Empresa = @Codigo
  JOIN (SELECT 'V' AS Operacion UNION ALL SELECT 'R' WHERE NOT @Todas) o;
INSERT OR REPLACE INTO PasajerosParametrosAltas (Empresa, TipoServicio, AltaUsuario, AltaFecha)
SELECT Empresa, @Tipo, @AltaUsuario, getdate() FROM Empresas WHERE @Todas OR Empresa = @Codigo;
