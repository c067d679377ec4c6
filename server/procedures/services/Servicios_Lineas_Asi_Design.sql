-- Servicios_Lineas_Asi_Design(@Empresa)
-- The company's services of the board's last search on this connection
-- with their line, and the company's lines.
SELECT codigo(@Empresa) AS "@E";
@include services/_common/AsignacionServicios.sql;
SELECT a.Servicio AS "Codigo::varchar(4)", a.Dia AS "Dia::varchar(3)", a.FechaTexto AS "Fecha::varchar(10)",
       a.Hora AS "Hora::varchar(5)", a.Ori AS "Ori::varchar(10)", a.Des AS "Des::varchar(10)",
       CASE WHEN coalesce(a.Linea, '') = '' THEN '' ELSE a.Linea || coalesce(' ' || l.Descripcion, '') END
           AS "Linea::varchar(60)",
       '' AS "Cambio::varchar(1)"
  FROM AsignacionServiciosTmp a
  LEFT JOIN Lineas l ON l.Empresa = a.Empresa AND l.Linea = a.Linea
 WHERE a.Empresa = @E
 ORDER BY a.Fecha, a.Servicio;
SELECT Linea, Descripcion FROM Lineas WHERE Empresa = @E ORDER BY Linea;
