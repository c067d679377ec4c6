-- Servicios_Lineas_Baja(@Empresa, @Linea, @Anular, @Usuario)
-- Annuls a line ("1") or activates it again ("0").
@include shell/_common/Usuario_Sesion.sql;
UPDATE Lineas
   SET Anulada = CASE WHEN trim(coalesce(@Anular, '')) = '1' THEN 1 ELSE 0 END,
       ModifUsuario = @UsuarioSesion, ModifFecha = getdate()
 WHERE Empresa = codigo(@Empresa) AND Linea = trim(coalesce(@Linea, ''))
   AND Anulada <> CASE WHEN trim(coalesce(@Anular, '')) = '1' THEN 1 ELSE 0 END;
