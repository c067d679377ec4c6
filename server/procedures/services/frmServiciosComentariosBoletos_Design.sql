-- frmServiciosComentariosBoletos_Design(@Empresa, @Servicio)
-- For a service code just created: the company's number (EmpresaId) and
-- whether the company reviews the announcement of a new service
-- (MostrarAnuncio 1, general parameter BOLE/ANUN); then the announcement to
-- propose: the code's own (its Id), or else that of the code it was made
-- from, to be copied (Id -1). An extra service's code is "A" and the last
-- three characters of the code it comes from. No row: nothing to propose.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S";
SELECT (SELECT rowid FROM Empresas WHERE Empresa = @E) AS "EmpresaId::int",
       coalesce((SELECT ValorInt FROM ParametrosGeneralesTrafico
                  WHERE Empresa = @E AND Categoria = 'BOLE' AND Parametro = 'ANUN'), 0) AS "MostrarAnuncio::int";
SELECT Comentario AS "Comentario::varchar(100)", Id AS "Id::int"
  FROM (SELECT a.Mensaje AS Comentario, a.AnuncioId AS Id, 0 AS Prioridad, '' AS Codigo
          FROM ServiciosAnuncios a WHERE a.Empresa = @E AND a.Servicio = @S
        UNION ALL
        SELECT a.Mensaje, -1, 1, a.Servicio
          FROM ServiciosAnuncios a
         WHERE a.Empresa = @E AND a.Servicio <> @S AND length(@S) = 4
           AND substr(a.Servicio, 2, 3) = substr(@S, 2, 3) AND trim(a.Mensaje) <> '')
 ORDER BY Prioridad, Codigo
 LIMIT 1;
