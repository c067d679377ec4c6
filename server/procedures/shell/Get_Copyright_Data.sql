-- Get_Copyright_Data()
SELECT Actualizado, Copyright, Empresa, Direccion, Telefono, Web FROM Zolm_Copyright LIMIT 1;
