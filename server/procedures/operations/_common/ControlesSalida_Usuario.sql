-- Reads @Usuario. Sets @UsuarioEmpresa and @UsuarioLegajo, the staff
-- member the login name belongs to (empty and 0 for an unknown one).
SELECT coalesce(max(Empresa), '') AS "@UsuarioEmpresa", coalesce(max(Legajo), 0) AS "@UsuarioLegajo"
  FROM Usuarios WHERE Usuario = upper(trim(coalesce(@Usuario, '')));
