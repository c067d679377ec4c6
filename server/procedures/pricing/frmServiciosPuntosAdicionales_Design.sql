-- frmServiciosPuntosAdicionales_Design()
-- The services of the board's latest search with their extra
-- frequent-passenger points (before any search, those leaving within two days).
SELECT '' AS "@EmpresaBusqueda";
@include pricing/_common/Servicios_UltimaBusqueda.sql;
SELECT t.Servicio AS "Codigo::char(4)", t.Fecha AS "Fecha::varchar(10)", t.Hora AS "Hora::varchar(5)",
       t.Ori AS "Ori::varchar(10)", t.Des AS "Des::varchar(10)", t.Calidad AS "Cal::varchar(2)",
       t.Empresa AS "Empresa::char(3)", t.Recorrido AS "Recorrido::varchar(60)",
       CAST(coalesce(pa.Puntos, 0) AS TEXT) AS "PuntosAdicionales::varchar(5)"
  FROM ServiciosUltimaBusquedaTmp t
  LEFT JOIN ServiciosPuntosAdicionales pa ON pa.ServicioId = t.ServicioId
 ORDER BY t.Salida, t.Empresa, t.Servicio;
