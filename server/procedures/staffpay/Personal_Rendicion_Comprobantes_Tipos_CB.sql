-- Personal_Rendicion_Comprobantes_Tipos_CB(@Empresa)
-- The company's receipt types in force.
SELECT Codigo, Descripcion FROM Personal_Rendicion_Comprobantes_Tipos
 WHERE Empresa = codigo(@Empresa) AND Anulado = '0' ORDER BY Codigo;
