-- Distribuciones_Consulta4(@Empresa, @Distribucion)
-- The header of a seat map, its columns named as the designer's fields; with
-- no map (empty codes) only the columns, which the header save follows. The
-- last two are the date and user of the last save.
SELECT Empresa AS "txtEmpresa::char(3)", CAST(Distribucion AS TEXT) AS "txtCodigo::varchar(2)",
       Descripcion AS txtDescripcion, Comentario AS txtComentario, Anulado AS chkAnulado,
       AsientosPiso1 AS numPiso1, AsientosPiso2 AS numPiso2, Asientos AS numAsientos,
       MaximoParados AS numMaximoParados,
       coalesce(strftime('%d/%m/%Y', FechaModificacion), '') AS "AltaFecha::varchar(10)",
       coalesce(UsuarioModificacion, '') AS "AltaUsuario::varchar(20)"
  FROM Distribuciones
 WHERE Empresa = @Empresa AND Distribucion = @Distribucion;
