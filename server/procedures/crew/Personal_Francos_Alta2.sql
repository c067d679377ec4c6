-- Personal_Francos_Alta2(@Empresa, @Mes, @Anio, @Usuario)
-- Applies a month calendar's batch: the day states of the month of every
-- staff member the calendar shows become the session's rows, and the
-- compensatory days off sent are stored. Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include crew/_common/PersonalFrancosTmp.sql;
@include crew/_common/PersonalDatosLHTmp.sql;
@include crew/_common/Empresa_Estados.sql;
SELECT CAST(trim(coalesce(@Mes, '')) AS INT) AS "@M", CAST(trim(coalesce(@Anio, '')) AS INT) AS "@A";
SELECT 1 AS "@refuse", 'Empresa inválida' AS "@message" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @Emp);
SELECT 2 AS "@refuse", 'Mes inválido' AS "@message" WHERE @M NOT BETWEEN 1 AND 12 OR @A NOT BETWEEN 1900 AND 9999;
SELECT printf('%04d-%02d-01', @A, @M) AS "@Ini";
SELECT date(@Ini, '+1 month') AS "@Fin";
SELECT 3 AS "@refuse", 'No existe el estado ' || t.Estado AS "@message"
  FROM PersonalFrancosTmp t
 WHERE t.Empresa = @Emp AND NOT EXISTS (SELECT 1 FROM PersonalEstados e WHERE e.Estado = t.Estado) LIMIT 1;
SELECT 4 AS "@refuse", 'El legajo ' || t.Legajo || ' no es personal de la empresa ' || t.EmpresaLegajo AS "@message"
  FROM PersonalFrancosTmp t
 WHERE t.Empresa = @Emp
   AND NOT EXISTS (SELECT 1 FROM PersonalCalendario c WHERE CAST(c.Legajo AS TEXT) = t.Legajo AND c.Empresa = t.EmpresaLegajo)
 LIMIT 1;
SELECT 5 AS "@refuse", 'La fecha de un estado no es del mes' AS "@message"
  FROM PersonalFrancosTmp t WHERE t.Empresa = @Emp AND (t.Fecha IS NULL OR t.Fecha < @Ini OR t.Fecha >= @Fin) LIMIT 1;
SELECT 6 AS "@refuse", 'Los francos compensatorios del legajo ' || t.Legajo || ' no son válidos' AS "@message"
  FROM PersonalDatosLHTmp t
 WHERE t.Mes <> '' AND CAST(t.Mes AS INT) = @M AND CAST(t.Anio AS INT) = @A
   AND (t.Francos GLOB '*[^0-9]*' OR t.Francos = '' OR CAST(t.Francos AS INT) > CAST(strftime('%d', date(@Fin, '-1 day')) AS INT)
        OR NOT EXISTS (SELECT 1 FROM PersonalCalendario c WHERE CAST(c.Legajo AS TEXT) = t.Legajo AND c.Empresa = t.Empresa))
 LIMIT 1;
DELETE FROM PersonalEstadosDias
 WHERE Fecha >= @Ini AND Fecha < @Fin AND Legajo IN (SELECT Legajo FROM PersonalCalendario WHERE Empresa = @Emp);
INSERT OR REPLACE INTO PersonalEstadosDias (Legajo, Fecha, Estado)
SELECT CAST(t.Legajo AS INT), t.Fecha, t.Estado
  FROM PersonalFrancosTmp t JOIN PersonalEstados e ON e.Estado = t.Estado
 WHERE t.Empresa = @Emp AND e.PorDefecto = 0
 ORDER BY t.Orden;
INSERT OR REPLACE INTO PersonalFrancosCompensatorios (Empresa, Legajo, Anio, Mes, Francos, Usuario, Fecha)
SELECT t.Empresa, CAST(t.Legajo AS INT), @A, @M, CAST(t.Francos AS INT), @UsuarioSesion, getdate()
  FROM PersonalDatosLHTmp t
 WHERE CAST(t.Mes AS INT) = @M AND CAST(t.Anio AS INT) = @A
 ORDER BY t.Orden;
DELETE FROM PersonalFrancosTmp WHERE Empresa = @Emp;
DELETE FROM PersonalDatosLHTmp;
SELECT 0 AS Error, '' AS Mensaje;
