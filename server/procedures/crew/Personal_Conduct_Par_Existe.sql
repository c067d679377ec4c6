-- Personal_Conduct_Par_Existe(@EmpresaServicio, @Servicio, @Fecha, @Legajo1, @Legajo2, @CodigoCamino, @Emp1, @Emp2)
-- The other services each driver of a pair is on while the dated service
-- runs, for a control loader: the first driver's into grdSuperposicionP1,
-- the second's (none when there is no second) into grdSuperposicionP2.
@include crew/_common/Asiento_Servicio.sql;
SELECT 'grdSuperposicionP1' AS NombreControl;
SELECT CAST(trim(coalesce(@Legajo1, '')) AS INT) AS "@LegX", upper(substr(trim(coalesce(@Emp1, '')), 1, 3)) AS "@EmpX";
@include crew/_common/Asiento_Solapados.sql;
SELECT 'grdSuperposicionP2' AS NombreControl;
SELECT CAST(nullif(trim(coalesce(@Legajo2, '')), '') AS INT) AS "@LegX", upper(substr(trim(coalesce(@Emp2, '')), 1, 3)) AS "@EmpX";
@include crew/_common/Asiento_Solapados.sql;
SELECT 'FinAsignar' AS NombreControl;
