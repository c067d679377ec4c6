-- frmParametrosCombinaciones_BuscarParadas(@Texto)
-- Active stops whose code or name holds the text (every one for an empty text).
SELECT printf('%d', Parada) || ' ' || Descripcion AS CodigoDescripcion, Parada AS Id
  FROM Paradas
 WHERE Activa = 'S'
   AND (instr(upper(Descripcion), upper(trim(coalesce(@Texto, '')))) > 0
        OR printf('%d', Parada) = trim(coalesce(@Texto, '')))
 ORDER BY Descripcion;
