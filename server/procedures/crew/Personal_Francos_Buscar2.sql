-- Personal_Francos_Buscar2(@Empresa, @Mes, @Anio)
-- One month of a company's staff calendar: through the control loader the
-- staff rows (traffic head, pair, company, file number, name, "S" for an
-- auxiliary, compensatory days off and the same as loaded), drivers first
-- and by pair; then the month's holidays, the staff's day states other than
-- the default, and whether the company has active templates to apply.
@include crew/_common/Empresa_Estados.sql;
SELECT CAST(trim(coalesce(@Mes, '')) AS INT) AS "@M", CAST(trim(coalesce(@Anio, '')) AS INT) AS "@A";
SELECT 'Mes inválido' AS "@raiserror" WHERE @M NOT BETWEEN 1 AND 12 OR @A NOT BETWEEN 1900 AND 9999;
SELECT printf('%04d-%02d-01', @A, @M) AS "@Ini";
SELECT date(@Ini, '+1 month') AS "@Fin";
SELECT 'grdFrancos' AS NombreControl;
SELECT c.Agencia AS "Cabecera::varchar(6)", coalesce(c.Pareja, 0) AS "Par::int", c.Empresa AS "Emp::char(3)",
       c.Legajo AS "Legajo::int", c.Apellido || ', ' || c.Nombres AS "Nombre::varchar(80)",
       CASE WHEN c.Funcion = 'Auxiliar' THEN 'S' ELSE 'N' END AS "Aux::char(1)",
       coalesce(f.Francos, 0) AS "Francos::int", coalesce(f.Francos, 0) AS "FrancosCargados::int"
  FROM PersonalCalendario c
  LEFT JOIN PersonalFrancosCompensatorios f ON f.Empresa = c.Empresa AND f.Legajo = c.Legajo AND f.Anio = @A AND f.Mes = @M
 WHERE c.Empresa = @Emp
 ORDER BY CASE WHEN c.Funcion = 'Auxiliar' THEN 1 ELSE 0 END, CASE WHEN c.Pareja IS NULL THEN 1 ELSE 0 END,
          c.Pareja, c.Mitad, c.Apellido, c.Nombres, c.Legajo;
SELECT 'FinAsignar' AS NombreControl;
SELECT Fecha AS "Fecha::date", Descripcion AS "Descripcion::varchar(60)"
  FROM Feriados WHERE Fecha >= @Ini AND Fecha < @Fin ORDER BY Fecha;
SELECT e.Legajo AS "Legajo::int", c.Empresa AS "Emp::char(3)", CAST(strftime('%d', e.Fecha) AS INT) AS "Dia::int",
       e.Estado AS "Estado::char(2)", pe.Color AS "Color::int"
  FROM PersonalEstadosDias e
  JOIN PersonalCalendario c ON c.Legajo = e.Legajo
  JOIN PersonalEstados pe ON pe.Estado = e.Estado
 WHERE c.Empresa = @Emp AND pe.PorDefecto = 0 AND e.Fecha >= @Ini AND e.Fecha < @Fin
 ORDER BY c.Empresa, e.Legajo, e.Fecha;
SELECT CASE WHEN EXISTS (SELECT 1 FROM PersonalEstadosPlantillas WHERE Empresa = @Emp AND Anulado = 0) THEN 1 ELSE 0 END
       AS "HayPlantillasAsignables::int";
