-- frmAsignarCabecera_Design(@Empresa, @Chasis)
-- The traffic head a bus (company combo text and chassis) is based at, then
-- the company's heads with their numbers. No bus: no rows in either.
SELECT codigo(@Empresa)
           AS "@Codigo";
SELECT coalesce(c.Agencia || ' ' || a.Nombre, '') AS "CabeceraActual::varchar(60)"
  FROM Internos i
  LEFT JOIN Agencias_CabecerasTrafico c ON c.Id = i.CabeceraId
  LEFT JOIN Agencias a ON a.Agencia = c.Agencia
 WHERE i.Empresa = @Codigo AND i.Chasis = trim(coalesce(@Chasis, ''));
SELECT c.Agencia || ' ' || a.Nombre AS "CabecerasTrafico::varchar(60)", c.Id AS "CabeceraId::smallint"
  FROM Agencias_CabecerasTrafico c
  JOIN Agencias a ON a.Agencia = c.Agencia
 WHERE c.Empresa = @Codigo AND c.Activa = 'S'
   AND EXISTS (SELECT 1 FROM Internos WHERE Empresa = @Codigo AND Chasis = trim(coalesce(@Chasis, '')))
 ORDER BY c.Agencia;
