-- Empresas_Paradas_Horas_Pactadas_Grilla(@EmpresaId, @Origen, @Destino)
-- The agreed hours of a company between two stops (-1: any stop on that
-- side), annulled ones included.
SELECT CAST(trim(coalesce(@EmpresaId, '')) AS INT) AS "@Emp",
       CAST(trim(coalesce(@Origen, '-1')) AS INT) AS "@O", CAST(trim(coalesce(@Destino, '-1')) AS INT) AS "@D";
SELECT h.Id AS "Id::int", o.Descripcion AS "Origen::varchar(50)", d.Descripcion AS "Destino::varchar(50)",
       h.HorasPactados, h.Anulado, h.Comentario
  FROM Empresas_Paradas_Horas_Pactadas h
  JOIN Paradas o ON o.Parada = h.ParadaOrigen JOIN Paradas d ON d.Parada = h.ParadaDestino
 WHERE h.EmpresaId = @Emp AND (@O = -1 OR h.ParadaOrigen = @O) AND (@D = -1 OR h.ParadaDestino = @D)
 ORDER BY o.Descripcion, d.Descripcion, h.Anulado, h.Id;
