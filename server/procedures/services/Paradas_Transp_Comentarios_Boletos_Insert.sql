-- Paradas_Transp_Comentarios_Boletos_Insert(@Empresa, @EmpTransp)
-- Applies the session's stop comments of the operating company and carrier:
-- a comment sent empty removes the stop's, any other replaces or adds it.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/ParadasTranspComentariosTmp.sql;
SELECT codigo(@Empresa) AS "@E", codigo(@EmpTransp) AS "@T";
SELECT 'Falta la empresa transportista' AS "@raiserror" WHERE @T = '';
DELETE FROM ParadasTranspComentarios
 WHERE Empresa = @E AND EmpTransp = @T
   AND Parada IN (SELECT Parada FROM ParadasTranspComentariosTmp
                   WHERE Empresa = @E AND EmpTransp = @T AND trim(Comentario) = '');
INSERT INTO ParadasTranspComentarios (Empresa, EmpTransp, Parada, Comentario, UsuarioAlta, FechaAlta)
SELECT Empresa, EmpTransp, Parada, Comentario, @UsuarioSesion, getdate()
  FROM ParadasTranspComentariosTmp
 WHERE Empresa = @E AND EmpTransp = @T AND trim(Comentario) <> ''
ON CONFLICT (Empresa, EmpTransp, Parada) DO UPDATE SET Comentario = excluded.Comentario, UsuarioAlta = excluded.UsuarioAlta,
                                                      FechaAlta = excluded.FechaAlta
 WHERE ParadasTranspComentarios.Comentario <> excluded.Comentario;
DELETE FROM ParadasTranspComentariosTmp;
