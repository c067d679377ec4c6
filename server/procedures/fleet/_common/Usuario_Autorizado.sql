-- @Autorizado: the companies user @Legajo of company @Empresa is authorised
-- for ('TODAS', a list of codes, or '').
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios
                  WHERE Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND Empresa = trim(coalesce(@Empresa, ''))), '')
           AS "@Autorizado";
