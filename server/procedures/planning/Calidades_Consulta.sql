-- Calidades_Consulta(@Empresa, @Codigo)
-- A quality as its editor's controls name its fields; the columns, in this
-- order, are the arguments of Calidades_Alta. Without a code it answers one
-- empty row.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@Q";
SELECT q.Empresa AS "lblEmpresa::varchar(60)", q.Calidad AS "txtCodigo::char(2)", q.Descripcion AS "txtDescripcion::varchar(30)",
       coalesce(d.Orden, 0) AS "Orden::int", q.CalidadLegal AS "cmbCalidadLegal::varchar(40)",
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
SELECT '', '', '', 0, '', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 WHERE @Q = '';
