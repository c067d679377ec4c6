-- Servicios_Info_Plantilla_Asi_Design(@Empresa)
-- The company's services of the board's last search on this connection
-- with their characteristics template, identification code and catering
-- code, and the company's characteristics templates in use.
SELECT codigo(@Empresa) AS "@E";
@include services/_common/AsignacionServicios.sql;
SELECT a.Servicio AS "Codigo::varchar(4)", a.Dia AS "Dia::varchar(3)", a.FechaTexto AS "Fecha::varchar(10)",
       a.Hora AS "Hora::varchar(5)", a.Ori AS "Ori::varchar(10)", a.Des AS "Des::varchar(10)",
       CASE WHEN a.InfoPlantilla = '' THEN '' ELSE a.InfoPlantilla || coalesce(' ' || p.Descripcion, '') END
           AS "Informacion Plantilla::varchar(60)",
       a.CodigoIdentificacion AS "Cód.::varchar(3)", a.Catering AS "Cat.::varchar(1)",
       '' AS "Cambio::varchar(1)"
  FROM AsignacionServiciosTmp a
  LEFT JOIN Servicios_InfoPlantillas p ON p.Empresa = a.Empresa AND p.Codigo = a.InfoPlantilla
 WHERE a.Empresa = @E
 ORDER BY a.Fecha, a.Servicio;
SELECT p.Codigo AS "Codigo::varchar(3)", p.Descripcion
  FROM Servicios_InfoPlantillas p
  LEFT JOIN Servicios_InfoPlantillasDatos d ON d.Empresa = p.Empresa AND d.Codigo = p.Codigo
 WHERE p.Empresa = @E AND coalesce(d.Anulado, 0) = 0
 ORDER BY p.Codigo;
