-- Zolm_Usuarios_Password_Verificar(@Usuario)
SELECT CAST(COALESCE(julianday(date(getdate())) - julianday(date(u.FechaCambioClave)), 0) AS INTEGER) AS DiasSinCambio,
       COALESCE(p.DiasCambio, 0) AS ParametroDiasCambio,
       COALESCE(p.DiasAntes, 0) AS ParametroDiasAntes
  FROM (SELECT 1) AS uno
  LEFT JOIN Usuarios u ON u.Usuario = @Usuario
  LEFT JOIN (SELECT * FROM Zolm_ParametrosClave LIMIT 1) AS p ON 1 = 1;
