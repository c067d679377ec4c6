-- Paradas_Comentarios_Grilla(@Empresa)
-- The stops of the company's journeys, with their address and the comment
-- printed on the tickets that board there.
SELECT p.Parada AS "Codigo::int", p.Descripcion AS "Descripcion::varchar(50)", p.Direccion AS "Direccion::varchar(60)",
       coalesce(c.Comentario, '') AS "Comentario::varchar(250)",
       coalesce(c.Usuario, '') AS "Usuario::varchar(20)"
  FROM Paradas p
  LEFT JOIN ParadasComentarios c ON c.Empresa = codigo(@Empresa) AND c.Parada = p.Parada
 WHERE p.Parada IN (SELECT rp.Parada FROM RecorridosParadas rp JOIN RecorridosEmpresas e ON e.Recorrido = rp.Recorrido
                     WHERE e.Empresa = codigo(@Empresa))
    OR c.Parada IS NOT NULL
 ORDER BY p.Parada;
