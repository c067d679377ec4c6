-- Servicios_Clases_Servicios_Asi_Design(@Empresa)
-- The company's services of the board's last search on this connection
-- with their service class, and the company's classes.
SELECT codigo(@Empresa) AS "@E";
@include services/_common/AsignacionServicios.sql;
SELECT a.Servicio AS "Codigo::varchar(4)", a.Dia AS "Dia::varchar(3)", a.FechaTexto AS "Fecha::varchar(10)",
       a.Hora AS "Hora::varchar(5)", a.Ori AS "Ori::varchar(10)", a.Des AS "Des::varchar(10)",
       CASE WHEN coalesce(a.Clase, '') = '' THEN '' ELSE a.Clase || coalesce(' ' || c.Descripcion, '') END
           AS "Clases::varchar(60)",
       '' AS "Cambio::varchar(1)"
  FROM AsignacionServiciosTmp a
  LEFT JOIN ServiciosClases c ON c.Empresa = a.Empresa AND c.Clase = a.Clase
 WHERE a.Empresa = @E
 ORDER BY a.Fecha, a.Servicio;
SELECT Clase, Descripcion FROM ServiciosClases WHERE Empresa = @E ORDER BY Clase;
