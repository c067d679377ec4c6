-- frmCalidadesABM_Design(@Empresa, @Codigo)
-- The quality editor's category list, then the values of the quality (for a
-- new one: empty fields, the next order, black).
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@Q";
SELECT 'cmbCalidadLegal' AS NombreControl;
SELECT Codigo AS "Codigo::char(2)", Descripcion FROM CalidadesLegales ORDER BY Codigo;
SELECT 'FinAsignar' AS NombreControl;
SELECT q.Calidad AS "txtCodigo::char(2)", q.Descripcion AS "txtDescripcion::varchar(30)", coalesce(d.Orden, 0) AS "Orden::int",
       coalesce((SELECT l.Codigo FROM CalidadesLegales l WHERE l.Descripcion = q.CalidadLegal OR l.Codigo = q.CalidadLegal
                  LIMIT 1), '') AS "cmbCalidadLegal::varchar(2)",
       CAST(coalesce(d.Color, 0) AS TEXT) AS "lblColor::varchar(10)",
       coalesce(d.Video, 0) AS "chkVideo::int", coalesce(d.Bano, 0) AS "chkBano::int", coalesce(d.Bar, 0) AS "chkBar::int",
       coalesce(d.Musica, 0) AS "chkMusica::int", coalesce(d.Cama, 0) AS "chkCama::int",
       coalesce(d.SemiCama, 0) AS "chkSemiCama::int", coalesce(d.Azafata, 0) AS "chkAzafata::int",
       coalesce(d.Telefono, 0) AS "chkTelefono::int", coalesce(d.Expendedora, 0) AS "chkExpendedora::int",
       coalesce(d.Aire, 0) AS "chkAire::int"
  FROM CalidadesServicios q
  LEFT JOIN CalidadesServiciosDetalle d ON d.Empresa = q.Empresa AND d.Calidad = q.Calidad
 WHERE q.Empresa = @E AND q.Calidad = @Q
UNION ALL
SELECT '', '', (SELECT coalesce(max(Orden), 0) + 1 FROM CalidadesServiciosDetalle WHERE Empresa = @E), '', '0',
       0, 0, 0, 0, 0, 0, 0, 0, 0, 0
 WHERE NOT EXISTS (SELECT 1 FROM CalidadesServicios WHERE Empresa = @E AND Calidad = @Q);
