-- frmPlantillasEstadosAplicar_Design(@Empresa, @Mes, @Anio)
-- The templates a company may apply to a month, for the control loader
-- (id, code, description); the company's caption; and the states the
-- templates give the days of that month.
@include crew/_common/Empresa_Estados.sql;
SELECT CAST(trim(coalesce(@Mes, '')) AS INT) AS "@M", CAST(trim(coalesce(@Anio, '')) AS INT) AS "@A";
SELECT printf('%04d-%02d-01', @A, @M) AS "@Ini";
SELECT date(@Ini, '+1 month') AS "@Fin";
SELECT 'grdPlantillas' AS NombreControl;
SELECT PlantillaId AS "Id::int", Codigo AS "Codigo::char(4)", Descripcion AS "Descripcion::varchar(60)"
  FROM PersonalEstadosPlantillas
 WHERE Empresa = @Emp AND Anulado = 0
 ORDER BY Codigo;
SELECT 'FinAsignar' AS NombreControl;
SELECT coalesce((SELECT Empresa || ' - ' || Nombre FROM Empresas WHERE Empresa = @Emp), @Emp) AS "Emp::varchar(60)";
SELECT i.PlantillaId AS "PersonalEstados2PlantillasId::int", CAST(strftime('%d', i.Fecha) AS INT) AS "Dia::int",
       e.Color AS "Color::int", e.Estado AS "Codigo::char(2)", e.Descripcion AS "Descripcion::varchar(30)"
  FROM PersonalEstadosPlantillasItems i
  JOIN PersonalEstadosPlantillas p ON p.PlantillaId = i.PlantillaId
  JOIN PersonalEstados e ON e.Estado = i.Estado
 WHERE p.Empresa = @Emp AND p.Anulado = 0 AND e.PorDefecto = 0 AND i.Fecha >= @Ini AND i.Fecha < @Fin
 ORDER BY p.Codigo, i.Fecha;
