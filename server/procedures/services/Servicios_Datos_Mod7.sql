-- Servicios_Datos_Mod7(@Empresa, @Servicio, @Desde, @Hasta, @Calidad, @CalidadLegal, @ServicioTipo, @Provincia, @EmpresaTransportista, @Porcentaje, @TipoLegal, @ListaPax, @IdOperador, @Usuario, @Marcas)
-- Changes the data of the services of one code whose departure falls inside
-- Desde..Hasta (mm/dd/yyyy, whole days), on sale or inactive. Marcas holds
-- nine "1"/"0": quality, legal quality, service type, province, carrier,
-- restriction, legal service type, regulator list, operator id; only the
-- marked data change, and each change is written in the history of every
-- service it reached. Combo texts count by their code (the first word).
-- Answers by position: code (0 done) and message.
@include shell/_common/Usuario_Sesion.sql;
SELECT trim(coalesce(@Marcas, '')) AS "@M";
SELECT 1 AS "@refuse", 'Marcas de modificación inválidas' AS "@message"
 WHERE length(@M) <> 9 OR @M GLOB '*[^01]*';
SELECT 2 AS "@refuse", 'No se indicó ningún dato a modificar' AS "@message" WHERE @M = '000000000';
SELECT date(fecha(@Desde)) AS "@D", date(fecha(@Hasta)) AS "@H";
SELECT 3 AS "@refuse", 'Rango de fechas inválido' AS "@message" WHERE @D IS NULL OR @H IS NULL OR @D > @H;
SELECT
  codigo(@Calidad) AS "@Cal",
  codigo(@CalidadLegal) AS "@CL",
  upper(substr(trim(coalesce(@ServicioTipo, '')), 1, 1)) AS "@TS",
  codigo(@Provincia) AS "@PV",
  codigo(@EmpresaTransportista) AS "@ET",
  trim(coalesce(@TipoLegal, '')) AS "@SL",
  trim(coalesce(@IdOperador, '')) AS "@IO";
SELECT 4 AS "@refuse", 'La calidad ' || @Cal || ' no existe para la empresa' AS "@message"
 WHERE substr(@M, 1, 1) = '1' AND NOT EXISTS (SELECT 1 FROM CalidadesServicios WHERE Empresa = trim(@Empresa) AND Calidad = @Cal);
SELECT 5 AS "@refuse", 'La categoría de servicio ' || @CL || ' no existe' AS "@message"
 WHERE substr(@M, 2, 1) = '1' AND @CL <> '' AND NOT EXISTS (SELECT 1 FROM CalidadesLegales WHERE Codigo = @CL);
SELECT 6 AS "@refuse", 'Tipo de servicio inválido' AS "@message" WHERE substr(@M, 3, 1) = '1' AND @TS NOT IN ('P', 'N', 'I', 'M');
SELECT 7 AS "@refuse", 'Un servicio provincial debe indicar su provincia' AS "@message"
 WHERE substr(@M, 3, 1) = '1' AND @TS = 'P' AND @PV = '';
SELECT 8 AS "@refuse", 'La provincia ' || @PV || ' no existe' AS "@message"
 WHERE substr(@M, 4, 1) = '1' AND @PV <> '' AND NOT EXISTS (SELECT 1 FROM Regiones WHERE Region = @PV);
SELECT 9 AS "@refuse", 'La empresa transportista ' || @ET || ' no existe' AS "@message"
 WHERE substr(@M, 5, 1) = '1' AND NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @ET);
SELECT 10 AS "@refuse", 'El tipo de servicio legal ' || @SL || ' no existe' AS "@message"
 WHERE substr(@M, 7, 1) = '1' AND @SL <> '' AND NOT EXISTS (SELECT 1 FROM ServiciosTiposLegales WHERE Codigo = @SL);
SELECT 11 AS "@refuse", 'El Id Operador debe tener 5 dígitos' AS "@message"
 WHERE substr(@M, 9, 1) = '1' AND @IO <> '' AND (length(@IO) <> 5 OR @IO GLOB '*[^0-9]*');
CREATE TEMP TABLE IF NOT EXISTS DatosModServicios (ServicioId INT PRIMARY KEY);
DELETE FROM DatosModServicios;
INSERT INTO DatosModServicios (ServicioId)
SELECT ServicioId FROM Servicios
 WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND date(Fecha) BETWEEN @D AND @H
   AND upper(trim(Estado)) IN ('AC', 'IN');
SELECT count(*) AS "@Cantidad" FROM DatosModServicios;
SELECT 12 AS "@refuse", 'No hay servicios ' || trim(@Servicio) || ' para modificar entre el ' || strftime('%d/%m/%Y', @D)
       || ' y el ' || strftime('%d/%m/%Y', @H) AS "@message"
 WHERE @Cantidad = 0;
CREATE TEMP TABLE IF NOT EXISTS DatosModCambios (Orden INT, Tipo CHAR(2), Texto VARCHAR(100));
DELETE FROM DatosModCambios;
INSERT INTO DatosModCambios (Orden, Tipo, Texto)
SELECT 1, 'CA', @Cal WHERE substr(@M, 1, 1) = '1'
UNION ALL SELECT 2, 'CL', @CL WHERE substr(@M, 2, 1) = '1'
UNION ALL SELECT 3, 'TS', trim(coalesce(@ServicioTipo, '')) WHERE substr(@M, 3, 1) = '1'
UNION ALL SELECT 4, 'PV', @PV WHERE substr(@M, 4, 1) = '1'
UNION ALL SELECT 5, 'ET', @ET WHERE substr(@M, 5, 1) = '1'
UNION ALL SELECT 6, 'RT', printf('%d%%', CAST(coalesce(@Porcentaje, 0) AS INTEGER)) WHERE substr(@M, 6, 1) = '1'
UNION ALL SELECT 7, 'SL', @SL WHERE substr(@M, 7, 1) = '1'
UNION ALL SELECT 8, 'LP', CASE WHEN coalesce(@ListaPax, 0) <> 0 THEN 'Sí' ELSE 'No' END WHERE substr(@M, 8, 1) = '1'
UNION ALL SELECT 9, 'IO', @IO WHERE substr(@M, 9, 1) = '1';
UPDATE Servicios
   SET Calidad = CASE WHEN substr(@M, 1, 1) = '1' THEN @Cal ELSE Calidad END,
       CalidadLegal = CASE WHEN substr(@M, 2, 1) = '1' THEN @CL ELSE CalidadLegal END,
       ServicioTipo = CASE WHEN substr(@M, 3, 1) = '1' THEN @TS ELSE ServicioTipo END,
       Provincia = CASE WHEN substr(@M, 4, 1) = '1' THEN @PV ELSE Provincia END,
       EmpresaTransportista = CASE WHEN substr(@M, 5, 1) = '1' THEN @ET ELSE EmpresaTransportista END,
       RestriccionPorcentaje = CASE WHEN substr(@M, 6, 1) = '1' THEN CAST(coalesce(@Porcentaje, 0) AS INTEGER)
                                    ELSE RestriccionPorcentaje END,
       TipoLegal = CASE WHEN substr(@M, 7, 1) = '1' THEN @SL ELSE TipoLegal END,
       CNRTListaPaxAutom = CASE WHEN substr(@M, 8, 1) = '1' THEN (coalesce(@ListaPax, 0) <> 0) ELSE CNRTListaPaxAutom END,
       IdOperador = CASE WHEN substr(@M, 9, 1) = '1' THEN @IO ELSE IdOperador END
 WHERE ServicioId IN (SELECT ServicioId FROM DatosModServicios);
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT d.ServicioId, getdate(), c.Tipo,
       CASE WHEN c.Texto = '' THEN '(vacío)' ELSE c.Texto END || ' - ' || strftime('%d/%m/%Y %H:%M', getdate()) || ' '
       || @UsuarioSesion, @UsuarioSesion
  FROM DatosModServicios d CROSS JOIN DatosModCambios c
 ORDER BY d.ServicioId, c.Orden;
SELECT 0 AS Error, 'Se modificaron ' || @Cantidad || ' servicios.' AS Mensaje;
