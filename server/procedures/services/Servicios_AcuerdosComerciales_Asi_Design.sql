-- Servicios_AcuerdosComerciales_Asi_Design()
-- The services of the board's last search on this connection with their
-- pool (commercial agreement), and the pools.
@include services/_common/AsignacionServicios.sql;
SELECT a.Servicio AS "Codigo::varchar(4)", a.Dia AS "Dia::varchar(3)", a.FechaTexto AS "Fecha::varchar(10)",
       a.Hora AS "Hora::varchar(5)", a.Ori AS "Ori::varchar(10)", a.Des AS "Des::varchar(10)",
       CASE WHEN coalesce(a.Pool, '') = '' THEN '' ELSE a.Pool || coalesce(' ' || p.Descripcion, '') END AS "Pool::varchar(60)",
       '' AS "Cambio::varchar(1)"
  FROM AsignacionServiciosTmp a
  LEFT JOIN Pools p ON p.Pool = a.Pool
 ORDER BY a.Fecha, a.Servicio;
SELECT Pool, Descripcion FROM Pools ORDER BY Pool;
