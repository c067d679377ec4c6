-- Seguridad_Acciones_Lista()
SELECT Accion, Descripcion FROM Seguridad_Acciones ORDER BY Accion;
