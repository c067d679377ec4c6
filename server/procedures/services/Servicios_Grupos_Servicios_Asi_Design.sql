-- Servicios_Grupos_Servicios_Asi_Design(@Empresa)
-- The company's services of the board's last search on this connection
-- with their service group, and the company's groups.
SELECT codigo(@Empresa) AS "@E";
@include services/_common/AsignacionServicios.sql;
SELECT a.Servicio AS "Codigo::varchar(4)", a.Dia AS "Dia::varchar(3)", a.FechaTexto AS "Fecha::varchar(10)",
       a.Hora AS "Hora::varchar(5)", a.Ori AS "Ori::varchar(10)", a.Des AS "Des::varchar(10)",
       CASE WHEN coalesce(a.Grupo, '') = '' THEN '' ELSE a.Grupo || coalesce(' ' || g.Descripcion, '') END
           AS "Grupos::varchar(60)",
       '' AS "Cambio::varchar(1)"
  FROM AsignacionServiciosTmp a
  LEFT JOIN ServiciosGrupos g ON g.Empresa = a.Empresa AND g.Grupo = a.Grupo
 WHERE a.Empresa = @E
 ORDER BY a.Fecha, a.Servicio;
SELECT Grupo, Descripcion FROM ServiciosGrupos WHERE Empresa = @E ORDER BY Grupo;
