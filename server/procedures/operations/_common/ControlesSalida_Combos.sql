-- Reads @EmpresaSesion and @LegajoSesion (ControlesSalida_Derechos.sql).
-- The company combo: the companies the user may work on (every one for a
-- user authorised for all).
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios WHERE Legajo = @LegajoSesion AND Empresa = @EmpresaSesion), '')
       AS "@Autorizado";
SELECT 'cboEmpresa' AS NombreControl;
SELECT Empresa || ' ' || Nombre AS Empresa FROM Empresas
 WHERE Activa = 'S' AND (@Autorizado IN ('TODAS', '') OR Empresa = @EmpresaSesion OR Empresa = @Autorizado)
 ORDER BY Empresa COLLATE ES_CI_AS;
