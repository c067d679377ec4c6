-- Reads @UsuarioSesion. Sets @UsuarioEmpresa and @UsuarioLegajo, the staff
-- member the session's user is (empty and 0 for none).
SELECT coalesce(max(Empresa), '') AS "@UsuarioEmpresa", coalesce(max(Legajo), 0) AS "@UsuarioLegajo"
  FROM Usuarios WHERE Usuario = @UsuarioSesion;
