-- Boletos_Rutinas_CondicionesLegales_ABM(@Operacion, @Empresa, @Libre1, @Libre2, @Texto, @Usuario)
-- Adds ("A") or modifies ("M") the legal conditions of a company (a combo
-- text), at most 8,000 characters. Only a user who holds the board's right
-- "Tipos de Tarifa - Modificar" may. The two free arguments are kept.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", upper(trim(coalesce(@Operacion, ''))) AS "@Op", @UsuarioSesion AS "@U";
SELECT 1 AS "@refuse", 'Operación inválida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'No existe la empresa' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 3 AS "@refuse", 'El usuario no tiene permiso para modificar las condiciones legales' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Usuarios u
                     JOIN Seguridad_PermisosPersonal p ON p.Legajo = u.Legajo AND p.Modulo = 2 AND p.SubSistema = 2
                     JOIN Seguridad_Acciones a ON a.Accion = p.Accion AND a.Descripcion = 'Tipos de Tarifa - Modificar'
                    WHERE u.Usuario = @U AND u.Activo = 'S');
SELECT 4 AS "@refuse", 'El texto no puede tener más de 8000 caracteres' AS "@message"
 WHERE length(coalesce(@Texto, '')) > 8000;
SELECT 5 AS "@refuse", 'La empresa ya tiene condiciones legales' AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM BoletosCondicionesLegales WHERE Empresa = @E);
SELECT 6 AS "@refuse", 'La empresa no tiene condiciones legales para modificar' AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM BoletosCondicionesLegales WHERE Empresa = @E);
INSERT INTO BoletosCondicionesLegales (Empresa, Texto, AltaUsuario, AltaFecha)
SELECT @E, coalesce(@Texto, ''), @U, getdate() WHERE @Op = 'A';
UPDATE BoletosCondicionesLegales SET Texto = coalesce(@Texto, ''), ModifUsuario = @U, ModifFecha = getdate()
 WHERE Empresa = @E AND @Op = 'M';
SELECT 0 AS Error, '' AS Mensaje;
