-- Descuentos_Items_CB(@Empresa)
-- The discounts of a company (a combo text: its code counts), as combo items.
SELECT Tipo, Descripcion FROM Descuentos WHERE Empresa = codigo(@Empresa) ORDER BY Tipo;
