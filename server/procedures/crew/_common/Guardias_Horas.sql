-- The standard length in hours of a guard shift of company @EmpresaHoras
-- (a code or a combo text; empty: the user's company @EmpresaUsuario), as @HorasGuardia.
SELECT coalesce((SELECT HorasGuardia FROM Guardias_Opciones
                  WHERE Empresa = coalesce(nullif(codigo(@EmpresaHoras), ''), codigo(@EmpresaUsuario))),
                (SELECT HorasGuardia FROM Guardias_Opciones WHERE Empresa = codigo(@EmpresaUsuario)), 8) AS "@HorasGuardia";
