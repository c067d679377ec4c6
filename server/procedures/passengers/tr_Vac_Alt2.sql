-- tr_Vac_Alt2(@Empresa, @Fecha, @Hora, @Origen, @Destino, @Kms, @Chasis, @LegajoC1, @LegajoC2, @LegajoAz, @Usuario, @Observaciones, @FechaLlegada, @EmpresaC1, @EmpresaC2, @EmpresaAz, @EmpresaChasis, @Numero)
-- Saves an older other trip: a new one for number 0, else the trip of that
-- number. The departure comes month first with its time apart, the return
-- day first ("dd/mm/yyyy hh:nn"). A refusal is an error, so the caller sees
-- it; the return value is the trip's number.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(codigo(@Empresa)) AS "@E", CAST(trim(coalesce(@Numero, '')) AS INT) AS "@Nro",
       fecha(trim(coalesce(@Fecha, '')) || ' ' || trim(coalesce(@Hora, ''))) AS "@Salida",
       CASE WHEN trim(coalesce(@FechaLlegada, '')) GLOB '[0-3][0-9]/[01][0-9]/[12][0-9][0-9][0-9] [0-2][0-9]:[0-5][0-9]'
            THEN datetime(substr(trim(@FechaLlegada), 7, 4) || '-' || substr(trim(@FechaLlegada), 4, 2) || '-'
                          || substr(trim(@FechaLlegada), 1, 2) || ' ' || substr(trim(@FechaLlegada), 12, 5)) END AS "@Regreso",
       CAST(coalesce(nullif(trim(CAST(@Kms AS TEXT)), ''), '0') AS REAL) AS "@Km";
SELECT 'No ingresó una empresa válida' AS "@raiserror" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 'No existe el servicio ' || @Nro AS "@raiserror"
 WHERE @Nro <> 0 AND NOT EXISTS (SELECT 1 FROM OtrosServicios WHERE Empresa = @E AND Orden = @Nro);
SELECT 'Debe ingresar una fecha y hora de regreso válidas' AS "@raiserror"
 WHERE @Regreso IS NULL OR strftime('%d/%m/%Y %H:%M', @Regreso) <> trim(@FechaLlegada);
SELECT 'La fecha de regreso debe ser mayor que la de partida' AS "@raiserror" WHERE @Regreso <= @Salida;
SELECT 'Los kilómetros a recorrer deben ser mayores que cero' AS "@raiserror" WHERE @Km <= 0;
SELECT 'Debe ingresar una localidad de origen válida' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Paradas WHERE CAST(Parada AS TEXT) = ltrim(codigo(@Origen), '0'));
SELECT 'Debe ingresar una localidad de destino válida' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Paradas WHERE CAST(Parada AS TEXT) = ltrim(codigo(@Destino), '0'));
SELECT 'No existe la unidad de chasis ' || trim(@Chasis) AS "@raiserror"
 WHERE trim(coalesce(@Chasis, '')) <> ''
   AND NOT EXISTS (SELECT 1 FROM Internos WHERE Empresa = upper(codigo(@EmpresaChasis)) AND Chasis = trim(@Chasis));
SELECT 'No existe el legajo ' || l.Legajo AS "@raiserror"
  FROM (SELECT trim(coalesce(@LegajoC1, '')) AS Legajo, upper(codigo(@EmpresaC1)) AS Empresa
        UNION ALL SELECT trim(coalesce(@LegajoC2, '')), upper(codigo(@EmpresaC2))
        UNION ALL SELECT trim(coalesce(@LegajoAz, '')), upper(codigo(@EmpresaAz))) l
 WHERE l.Legajo <> '' AND NOT EXISTS (SELECT 1 FROM Personal p WHERE CAST(p.Legajo AS TEXT) = l.Legajo AND p.Empresa = l.Empresa)
 LIMIT 1;
SELECT CASE WHEN @Nro = 0 THEN coalesce((SELECT max(Orden) FROM OtrosServicios WHERE Empresa = @E), 0) + 1 ELSE @Nro END
           AS "@Orden";
INSERT INTO OtrosServicios (Empresa, Orden, Fecha, FechaLlegada, Origen, Destino, Kms, Usuario, Alta)
SELECT @E, @Orden, @Salida, @Regreso, '', '', 0, '', getdate() WHERE @Nro = 0;
UPDATE OtrosServicios
   SET Fecha = @Salida, FechaLlegada = @Regreso, Origen = trim(coalesce(@Origen, '')), Destino = trim(coalesce(@Destino, '')),
       Kms = @Km, Chasis = trim(coalesce(@Chasis, '')),
       EmpresaChasis = CASE WHEN trim(coalesce(@Chasis, '')) = '' THEN '' ELSE upper(codigo(@EmpresaChasis)) END,
       LegajoC1 = trim(coalesce(@LegajoC1, '')),
       EmpresaC1 = CASE WHEN trim(coalesce(@LegajoC1, '')) = '' THEN '' ELSE upper(codigo(@EmpresaC1)) END,
       LegajoC2 = trim(coalesce(@LegajoC2, '')),
       EmpresaC2 = CASE WHEN trim(coalesce(@LegajoC2, '')) = '' THEN '' ELSE upper(codigo(@EmpresaC2)) END,
       LegajoAz = trim(coalesce(@LegajoAz, '')),
       EmpresaAz = CASE WHEN trim(coalesce(@LegajoAz, '')) = '' THEN '' ELSE upper(codigo(@EmpresaAz)) END,
       Observaciones = coalesce(@Observaciones, ''), Usuario = @UsuarioSesion
 WHERE Empresa = @E AND Orden = @Orden;
SELECT @Orden AS "@return";
