-- Design of the meal types dialog, for a model or a service of company
-- @Empresa: no control to set ("FinAsignar"), then the company's name.
-- Sets nothing.
SELECT 'FinAsignar' AS NombreControl;
SELECT Nombre AS "Empresa::varchar(50)" FROM Empresas WHERE Empresa = codigo(@Empresa);
