-- Agencias_Empresas_Cb(@Empresa)
-- The active agencies of a company (a combo text: its code counts), as combo items.
SELECT a.Agencia, a.Nombre FROM Agencias a
 WHERE a.Empresa = codigo(@Empresa) AND a.Activa = 'S'
 ORDER BY a.Agencia;
