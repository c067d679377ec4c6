-- Modelos_InsUpd11(@Operacion, @Empresa, @Modelo, @Hora, @Calidad, @CalidadLegal, @Distribucion, @Recorrido, @TipoServicio, @Provincia, @EmpresaTransportista, @Comentario, @VigenciaDesde, @VigenciaHasta, @Dias, @Meses, @HorasPactadas, @KmsPactados, @PlantillaReintegro, @Linea, @RestringirPorcentaje, @Usuario, @TipoServicioLegal, @Pool, @InfoPlantilla, @Grupo, @Mes01, @Mes02, @Mes03, @Mes04, @Mes05, @Mes06, @Mes07, @Mes08, @Mes09, @Mes10, @Mes11, @Mes12, @PuntosAPF, @Fijo, @OrdenSalida, @CodigoCNRT, @Catering, @Clase)
-- Creates ('A') or updates ('M') a model from the first editor: as
-- Modelos_InsUpd12, with the running days as twelve strings of 31 marks,
-- January first, that hold for every year of the period; each year's row
-- takes them, without the days its months lack. The session's year rows
-- left by an earlier text go first.
@include shell/_common/Usuario_Sesion.sql;
@include planning/_common/ModelosPeriodosTmp.sql;
SELECT 2 AS "@Generacion", NULL AS "@CNRTListaPaxAutom", NULL AS "@TarifaTipo", NULL AS "@IdOperador",
       NULL AS "@NroOrdenSalida";
SELECT codigo(@Empresa) AS "@EmpresaDias", trim(coalesce(@Modelo, '')) AS "@ModeloDias",
       fecha(@VigenciaDesde) AS "@DesdeDias", fecha(@VigenciaHasta) AS "@HastaDias";
SELECT 'Marcas del calendario inválidas' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM (SELECT @Mes01 AS c
                      UNION ALL SELECT @Mes02
                      UNION ALL SELECT @Mes03
                      UNION ALL SELECT @Mes04
                      UNION ALL SELECT @Mes05
                      UNION ALL SELECT @Mes06
                      UNION ALL SELECT @Mes07
                      UNION ALL SELECT @Mes08
                      UNION ALL SELECT @Mes09
                      UNION ALL SELECT @Mes10
                      UNION ALL SELECT @Mes11
                      UNION ALL SELECT @Mes12)
                WHERE c IS NULL OR length(c) <> 31 OR c GLOB '*[^01]*');
DELETE FROM ModelosPeriodosTmp;
WITH RECURSIVE Anios(a) AS (
    SELECT CAST(strftime('%Y', @DesdeDias) AS INT) WHERE @DesdeDias IS NOT NULL AND @HastaDias IS NOT NULL
    UNION ALL
    SELECT a + 1 FROM Anios WHERE a < CAST(strftime('%Y', @HastaDias) AS INT))
INSERT INTO ModelosPeriodosTmp (Empresa, Modelo, Anio, Mes01, Mes02, Mes03, Mes04, Mes05, Mes06, Mes07, Mes08, Mes09, Mes10, Mes11, Mes12)
SELECT @EmpresaDias, @ModeloDias, a,
       substr(@Mes01, 1, CAST(strftime('%d', date(printf('%04d-01-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-01-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes02, 1, CAST(strftime('%d', date(printf('%04d-02-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-02-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes03, 1, CAST(strftime('%d', date(printf('%04d-03-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-03-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes04, 1, CAST(strftime('%d', date(printf('%04d-04-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-04-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes05, 1, CAST(strftime('%d', date(printf('%04d-05-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-05-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes06, 1, CAST(strftime('%d', date(printf('%04d-06-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-06-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes07, 1, CAST(strftime('%d', date(printf('%04d-07-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-07-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes08, 1, CAST(strftime('%d', date(printf('%04d-08-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-08-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes09, 1, CAST(strftime('%d', date(printf('%04d-09-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-09-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes10, 1, CAST(strftime('%d', date(printf('%04d-10-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-10-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes11, 1, CAST(strftime('%d', date(printf('%04d-11-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-11-01', a), '+1 month', '-1 day')) AS INT)),
       substr(@Mes12, 1, CAST(strftime('%d', date(printf('%04d-12-01', a), '+1 month', '-1 day')) AS INT)) || substr('0000000000000000000000000000000', 1, 31 - CAST(strftime('%d', date(printf('%04d-12-01', a), '+1 month', '-1 day')) AS INT))
  FROM Anios;
@include planning/_common/Modelos_Grabar.sql;
