-- Servicios_Tipo_Tarifa_Asi_Design(@Empresa)
-- The services of a company (a combo text: its code counts) that the board's
-- latest search found (before any search, those leaving within two days)
-- with their fare type; then the company's fare types in force.
SELECT codigo(@Empresa) AS "@EmpresaBusqueda";
@include pricing/_common/Servicios_UltimaBusqueda.sql;
SELECT t.Servicio AS "Codigo::char(4)", t.Fecha AS "FechaAsignar::varchar(10)", t.Hora AS "Hora::varchar(5)",
       t.Ori AS "Ori::varchar(10)", t.Des AS "Des::varchar(10)", t.Calidad AS "Cal::varchar(2)",
       t.Recorrido AS "Recorrido::varchar(60)",
       CASE WHEN coalesce(s.TarifaTipo, '') = '' THEN ''
            ELSE s.TarifaTipo || ' ' || coalesce(tt.Descripcion, '') END AS "Tipo Tarifa::varchar(40)",
       '0' AS "Cambio::varchar(1)"
  FROM ServiciosUltimaBusquedaTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN Tarifarios_Tipos tt ON tt.Empresa = s.Empresa AND tt.Codigo = s.TarifaTipo
 ORDER BY t.Salida, t.Servicio;
SELECT Codigo, Descripcion FROM Tarifarios_Tipos WHERE Empresa = @EmpresaBusqueda AND Anulado = 0 ORDER BY Codigo;
