-- frmModelosPersonalPreasignado_Design(@Empresa, @Modelo, @Usuario)
-- The pre-assigned crew of a model: the model's, its company's and the
-- user's numeric ids (no row for a model that does not exist); the
-- companies whose staff may be chosen; then driver 1, driver 2 and the
-- hostess pre-assigned now, each a set with no row when the role has none.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@Codigo";
SELECT ModeloId AS "@ModeloIdRol" FROM Modelos WHERE Empresa = @E AND Modelo = @Codigo;
SELECT m.ModeloId AS "ModeloId::int", e.rowid AS "EmpresaId::int",
       coalesce((SELECT u.rowid FROM Usuarios u WHERE u.Usuario = upper(trim(coalesce(@Usuario, '')))), 0) AS "UsuarioId::int"
  FROM Modelos m JOIN Empresas e ON e.Empresa = m.Empresa
 WHERE m.ModeloId = @ModeloIdRol;
SELECT Empresa AS "Codigo::char(3)", Nombre AS "Descripcion::varchar(50)", rowid AS "EmpresaId::int"
  FROM Empresas WHERE Activa = 'S' ORDER BY Empresa;
SELECT 'C1' AS "@Rol";
@include planning/_common/Personal_Preasignado.sql;
SELECT 'C2' AS "@Rol";
@include planning/_common/Personal_Preasignado.sql;
SELECT 'AZ' AS "@Rol";
@include planning/_common/Personal_Preasignado.sql;
