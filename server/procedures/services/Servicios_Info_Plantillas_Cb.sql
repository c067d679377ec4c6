-- Servicios_Info_Plantillas_Cb(@Empresa)
-- The characteristics templates of a company for a combo.
SELECT Codigo, Descripcion FROM Servicios_InfoPlantillas WHERE Empresa = trim(@Empresa) ORDER BY Codigo;
