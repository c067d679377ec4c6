-- Organismos_Viales_Reporte()
-- The road authorities, for their listing.
SELECT Codigo, Descripcion, CASE TipoAsignacion WHEN 'S' THEN 'A Servicio' ELSE 'A Unidad' END AS "Asignacion::varchar(10)",
       CASE Anulado WHEN '1' THEN 'Anulado' ELSE 'Activo' END AS Estado, AltaUsuario,
       strftime('%d/%m/%Y', AltaFecha) AS "AltaFecha::varchar(10)",
       (SELECT count(*) FROM OrganismosVialesUnidades u WHERE u.OrganismoId = o.EntidadId AND u.Anulado = '0') AS Tarjetas
  FROM OrganismosViales o
 ORDER BY Codigo;
