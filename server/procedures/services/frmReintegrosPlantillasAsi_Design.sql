-- frmReintegrosPlantillasAsi_Design(@Empresa)
-- The company's services of the board's last search on this connection
-- with their expense-reimbursement template, and the company's templates.
SELECT codigo(@Empresa) AS "@E";
@include services/_common/AsignacionServicios.sql;
SELECT a.Servicio AS "Codigo::varchar(4)", a.Dia AS "Dia::varchar(3)", a.FechaTexto AS "Fecha::varchar(10)",
       a.Hora AS "Hora::varchar(5)", a.Ori AS "Ori::varchar(10)", a.Des AS "Des::varchar(10)",
       CASE WHEN a.PlantillaReintegros = '' THEN '' ELSE a.PlantillaReintegros || coalesce(' ' || p.Descripcion, '') END
           AS "Plantilla Reintegros::varchar(60)",
       '' AS "Cambio::varchar(1)"
  FROM AsignacionServiciosTmp a
  LEFT JOIN Reintegros_Plantillas p ON p.Empresa = a.Empresa AND p.Codigo = a.PlantillaReintegros
 WHERE a.Empresa = @E
 ORDER BY a.Fecha, a.Servicio;
SELECT Codigo AS "Codigo::varchar(3)", Descripcion FROM Reintegros_Plantillas WHERE Empresa = @E ORDER BY Codigo;
