-- Agencias_Movimientos_Tipos_Cb(@Empresa)
-- The active movement types of a company, as combo items.
SELECT Codigo, Descripcion FROM Agencias_Movimientos_Tipos WHERE Empresa = codigo(@Empresa) AND Anulado = 0 ORDER BY Codigo;
