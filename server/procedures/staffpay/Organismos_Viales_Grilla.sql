-- Organismos_Viales_Grilla()
-- Every road authority, annulled ones included.
SELECT EntidadId AS "HD_EntidadId", Codigo AS "Codigo::char(6)", Descripcion,
       CASE TipoAsignacion WHEN 'S' THEN 'A Servicio' ELSE 'A Unidad' END AS "Asignacion::varchar(10)",
       AltaUsuario, strftime('%d/%m/%Y', AltaFecha) AS "AltaFecha::varchar(10)", Anulado,
       BajaUsuario, coalesce(strftime('%d/%m/%Y', BajaFecha), '') AS "BajaFecha::varchar(10)",
       TipoAsignacion AS "HD_TipoAsignacion"
  FROM OrganismosViales
 ORDER BY Codigo;
