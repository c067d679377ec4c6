-- Paradas_Transp_Comentarios_Boletos_Grilla(@Empresa, @EmpTransp)
-- The stops of the carrier's journeys (a combo text: the code before its
-- first blank) with the comment each has on the tickets of the operating
-- company, who stored it and when. Nothing for an empty carrier.
SELECT codigo(@Empresa) AS "@E", codigo(@EmpTransp) AS "@T";
SELECT p.Parada AS "Codigo::int", p.Descripcion AS "Descripcion::varchar(50)", p.Direccion AS "Direccion::varchar(60)",
       coalesce(c.Comentario, '') AS "Comentario::varchar(100)",
       coalesce(c.UsuarioAlta, '') AS "UsuarioAlta::varchar(20)",
       c.FechaAlta AS "FechaAlta::smalldatetime",
       @T AS "EmpTransp::char(3)"
  FROM Paradas p
  LEFT JOIN ParadasTranspComentarios c ON c.Empresa = @E AND c.EmpTransp = @T AND c.Parada = p.Parada
 WHERE @T <> ''
   AND p.Parada IN (SELECT rp.Parada FROM RecorridosParadas rp JOIN RecorridosEmpresas r ON r.Recorrido = rp.Recorrido
                     WHERE r.Empresa = @T)
 ORDER BY p.Parada;
