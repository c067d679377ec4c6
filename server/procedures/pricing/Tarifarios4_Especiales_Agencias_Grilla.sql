-- Tarifarios4_Especiales_Agencias_Grilla(@Empresa, @TarifarioId, @Usuario)
-- The active sales agencies of a company (a combo text: its code counts), each
-- with its administering agency and whether the active promotion applies to it.
SELECT a.rowid AS "AgenciaId::int", a.Agencia AS "Codigo::varchar(6)", a.Nombre AS "Descripcion::varchar(50)",
       coalesce(a.AgenciaCabecera, a.Agencia) AS "AdminCodigo::varchar(6)",
       CASE WHEN ta.Agencia IS NULL THEN '0' ELSE '1' END AS "Checked::varchar(1)"
  FROM Agencias a
  LEFT JOIN TarifariosEspecialesAgencias ta ON ta.TarifarioId = @TarifarioId AND ta.Agencia = a.Agencia
 WHERE a.Empresa = codigo(@Empresa) AND a.Activa = 'S'
 ORDER BY a.Agencia;
