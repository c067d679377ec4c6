-- The save of a model, for every generation of the editor. Reads the
-- parameters of Modelos_InsUpd15 and @Generacion (2, 3, 4): the older
-- generations have no fare type, automatic passenger list, operator id or
-- departure number (they set those four to NULL), so their save keeps what
-- the model holds there, and a model they create records their generation.
-- Takes the year rows and discounts of the session's temporary rows of the
-- same batch and clears them.
@include planning/_common/ModelosPeriodosTmp.sql;
@include planning/_common/DescuentosServiciosTmp.sql;

SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", trim(coalesce(@Modelo, '')) AS "@Codigo",
       trim(coalesce(@Hora, '')) AS "@H", upper(trim(substr(coalesce(@CalidadLegal, ''), 1, 2))) AS "@CodLegal",
       trim(coalesce(@Distribucion, '')) AS "@TPlano", trim(coalesce(@Recorrido, '')) AS "@TRecorrido",
       upper(trim(substr(coalesce(@TipoServicioLegal, ''), 1, 2))) AS "@CodTipoLegal",
       trim(coalesce(@PuntosAPF, '')) AS "@TPuntos",
       fecha(@VigenciaDesde) AS "@Desde", fecha(@VigenciaHasta) AS "@Hasta";
SELECT codigo(@Empresa) AS "@E",
       codigo(@Calidad) AS "@CodCalidad",
       codigo(@Distribucion) AS "@CodPlano",
       codigo(@Recorrido) AS "@CodRecorrido",
       upper(codigo(@TipoServicio)) AS "@CodTipo",
       upper(codigo(@Provincia)) AS "@CodProvincia",
       codigo(@EmpresaTransportista) AS "@CodTransportista",
       codigo(@PlantillaReintegro) AS "@CodPlantilla",
       codigo(@Linea) AS "@CodLinea",
       codigo(@Pool) AS "@CodPool",
       codigo(@InfoPlantilla) AS "@CodInfo",
       codigo(@Grupo) AS "@CodGrupo",
       codigo(@Clase) AS "@CodClase",
       codigo(@TarifaTipo) AS "@CodTarifa";
SELECT ModeloId AS "@Id", Hora AS "@HoraAnterior", Distribucion AS "@PlanoAnterior", Recorrido AS "@RecorridoAnterior",
       coalesce(Calidad, '') AS "@CalidadAnterior", coalesce(CalidadLegal, '') AS "@LegalAnterior",
       (SELECT count(*) FROM Servicios s WHERE s.Empresa = m.Empresa AND s.Servicio = m.Modelo) AS "@Servicios"
  FROM Modelos m WHERE m.Empresa = @E AND m.Modelo = @Codigo;
SELECT CASE WHEN @CodPlano GLOB '[0-9]*' THEN CAST(@CodPlano AS INT) END AS "@Plano",
       CASE WHEN @CodRecorrido GLOB '[0-9]*' THEN CAST(@CodRecorrido AS INT) END AS "@Rec";
SELECT (SELECT CASE WHEN count(*) > 1 THEN group_concat(Calidad, '/') ELSE '' END
          FROM DistribucionesCalidades WHERE Empresa = @E AND Distribucion = @Plano) AS "@CalidadesPlano",
       (SELECT CASE WHEN count(*) > 1 THEN group_concat(Calidad, '/') ELSE '' END
          FROM DistribucionesCalidades WHERE Empresa = @E AND Distribucion = @PlanoAnterior) AS "@CalidadesPlanoAnterior";

SELECT 'Operación desconocida' AS "@raiserror" WHERE @Op NOT IN ('A', 'M');
SELECT 'No existe la empresa ' || @E AS "@raiserror" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 'El código del modelo debe tener cuatro caracteres' AS "@raiserror" WHERE length(@Codigo) <> 4;
SELECT 'Ya existe el modelo ' || @Codigo || ' de la empresa ' || @E AS "@raiserror"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND upper(Modelo) = upper(@Codigo));
SELECT 'No existe el modelo ' || @Codigo || ' de la empresa ' || @E AS "@raiserror" WHERE @Op = 'M' AND @Id IS NULL;
SELECT 'Falta la hora de partida del modelo' AS "@raiserror" WHERE @H = '';
SELECT 'La hora de partida ' || @H || ' no es válida' AS "@raiserror"
 WHERE NOT (@H GLOB '[0-2][0-9]:[0-5][0-9]' AND CAST(substr(@H, 1, 2) AS INT) < 24);
SELECT 'El modelo ' || @Codigo || ' tiene servicios: no se puede cambiar su hora de partida' AS "@raiserror"
 WHERE @Op = 'M' AND @Servicios > 0 AND @HoraAnterior <> @H;
SELECT 'No existe el recorrido ' || @TRecorrido || ' de la empresa ' || @E AS "@raiserror"
 WHERE @TRecorrido <> '' AND NOT EXISTS (SELECT 1 FROM RecorridosEmpresas WHERE Empresa = @E AND Recorrido = @Rec);
SELECT 'Falta la distribución de asientos del modelo' AS "@raiserror" WHERE @TPlano = '';
SELECT 'No existe la distribución ' || @TPlano || ' de la empresa ' || @E AS "@raiserror"
 WHERE @TPlano <> '' AND NOT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @E AND Distribucion = @Plano);
SELECT 'La distribución seleccionada ya tiene calidades asociadas.' || char(13)
       || 'Por favor, cambie la distribución o no asigne calidad al modelo.' AS "@raiserror"
 WHERE @CalidadesPlano <> '' AND @CodCalidad <> '';
SELECT 'Falta la calidad del modelo' AS "@raiserror" WHERE @CalidadesPlano = '' AND @CodCalidad = '';
SELECT 'No existe la calidad ' || @CodCalidad || ' de la empresa ' || @E AS "@raiserror"
 WHERE @CodCalidad <> '' AND NOT EXISTS (SELECT 1 FROM CalidadesServicios WHERE Empresa = @E AND Calidad = @CodCalidad);
SELECT 'No existe la calidad legal ' || @CodLegal AS "@raiserror"
 WHERE @CodLegal <> '' AND NOT EXISTS (SELECT 1 FROM CalidadesLegales WHERE Codigo = @CodLegal);
SELECT 'Tipo de servicio inválido' AS "@raiserror" WHERE @CodTipo NOT IN ('P', 'N', 'I', 'M');
SELECT 'Un servicio provincial debe indicar su provincia' AS "@raiserror" WHERE @CodTipo = 'P' AND @CodProvincia = '';
SELECT 'No existe la provincia ' || @CodProvincia AS "@raiserror"
 WHERE @CodProvincia <> '' AND NOT EXISTS (SELECT 1 FROM Regiones WHERE Region = @CodProvincia);
SELECT 'No existe la empresa transportista ' || @CodTransportista AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @CodTransportista);
SELECT 'Falta la vigencia del modelo' AS "@raiserror" WHERE @Desde IS NULL OR @Hasta IS NULL;
SELECT 'La vigencia termina antes de comenzar' AS "@raiserror" WHERE @Desde > @Hasta;
SELECT 'Los días de la semana del modelo no son válidos' AS "@raiserror"
 WHERE length(coalesce(@Dias, '')) <> 7 OR @Dias GLOB '*[^01]*';
SELECT 'Los meses del modelo no son válidos' AS "@raiserror"
 WHERE length(coalesce(@Meses, '')) <> 12 OR @Meses GLOB '*[^01]*';
SELECT 'La cantidad de puntos ingresada, debe ser mayor a 0 y menor a 10000' AS "@raiserror"
 WHERE @TPuntos = '' OR @TPuntos GLOB '*[^0-9.]*' OR CAST(@TPuntos AS REAL) > 10000;
SELECT 'No existe la plantilla de reintegros ' || @CodPlantilla AS "@raiserror"
 WHERE @CodPlantilla <> '' AND NOT EXISTS (SELECT 1 FROM Reintegros_Plantillas WHERE Empresa = @E AND Codigo = @CodPlantilla);
SELECT 'No existe la línea ' || @CodLinea AS "@raiserror"
 WHERE @CodLinea <> '' AND NOT EXISTS (SELECT 1 FROM Lineas WHERE Empresa = @E AND Linea = @CodLinea);
SELECT 'No existe el tipo de servicio legal ' || @CodTipoLegal AS "@raiserror"
 WHERE @CodTipoLegal <> '' AND NOT EXISTS (SELECT 1 FROM ServiciosTiposLegales WHERE Codigo = @CodTipoLegal);
SELECT 'No existe el pool ' || @CodPool AS "@raiserror"
 WHERE @CodPool <> '' AND NOT EXISTS (SELECT 1 FROM Pools WHERE Pool = @CodPool);
SELECT 'No existe la plantilla de características ' || @CodInfo AS "@raiserror"
 WHERE @CodInfo <> '' AND NOT EXISTS (SELECT 1 FROM Servicios_InfoPlantillas WHERE Empresa = @E AND Codigo = @CodInfo);
SELECT 'No existe el grupo de servicios ' || @CodGrupo AS "@raiserror"
 WHERE @CodGrupo <> '' AND NOT EXISTS (SELECT 1 FROM ServiciosGrupos WHERE Empresa = @E AND Grupo = @CodGrupo);
SELECT 'No existe la clase de servicio ' || @CodClase AS "@raiserror"
 WHERE @CodClase <> '' AND NOT EXISTS (SELECT 1 FROM ServiciosClases WHERE Empresa = @E AND Clase = @CodClase);
SELECT 'Debe ingresar un Tipo de Tarifa válido' AS "@raiserror"
 WHERE @Generacion >= 4 AND NOT EXISTS (SELECT 1 FROM Tarifarios_Tipos WHERE Empresa = @E AND Codigo = @CodTarifa);
SELECT 'Por favor, ingrese el IdOperador' AS "@raiserror"
 WHERE CAST(coalesce(@CNRTListaPaxAutom, 0) AS INT) <> 0 AND trim(coalesce(@IdOperador, '')) = '';
SELECT 'Debe marcar al menos un dia en el calendario' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM ModelosPeriodosTmp t
                    WHERE t.Empresa = @E AND t.Modelo = @Codigo
                      AND t.Anio BETWEEN CAST(strftime('%Y', @Desde) AS INT) AND CAST(strftime('%Y', @Hasta) AS INT)
                      AND (t.Mes01 || t.Mes02 || t.Mes03 || t.Mes04 || t.Mes05 || t.Mes06 || t.Mes07 || t.Mes08
                           || t.Mes09 || t.Mes10 || t.Mes11 || t.Mes12) GLOB '*1*');
SELECT 'El modelo ' || @Codigo || ' está pre-vinculado al modelo '
       || CASE WHEN pv.Modelo1 = @Codigo THEN pv.Modelo2 ELSE pv.Modelo1 END
       || ': al cambiar su plano o su recorrido debe anularse la Pre-Vinculación' AS "@raiserror"
  FROM ModelosPreVinculaciones pv
 WHERE @Op = 'M' AND pv.Empresa = @E AND @Codigo IN (pv.Modelo1, pv.Modelo2)
   AND (@Plano IS NOT @PlanoAnterior OR @Rec IS NOT @RecorridoAnterior);

-- The meal types of the sections go when what they were given for changes.
DELETE FROM ModelosViandas
 WHERE @Op = 'M' AND Empresa = @E AND Modelo = @Codigo
   AND (@CodCalidad <> @CalidadAnterior OR @CodLegal <> @LegalAnterior OR @Rec IS NOT @RecorridoAnterior
        OR @CalidadesPlano IS NOT @CalidadesPlanoAnterior);

SELECT nullif(@CodCalidad, '') AS "@vCalidad", nullif(@CodLegal, '') AS "@vLegal",
       nullif(@CodProvincia, '') AS "@vProvincia", trim(coalesce(@Comentario, '')) AS "@vComentario",
       CAST(coalesce(nullif(trim(@HorasPactadas), ''), '0') AS REAL) AS "@vHoras",
       CAST(coalesce(nullif(trim(@KmsPactados), ''), '0') AS REAL) AS "@vKms",
       nullif(@CodPlantilla, '') AS "@vPlantilla", nullif(@CodLinea, '') AS "@vLinea",
       CAST(coalesce(nullif(trim(@RestringirPorcentaje), ''), '0') AS REAL) AS "@vPorcentaje",
       nullif(@CodTipoLegal, '') AS "@vTipoLegal", nullif(@CodPool, '') AS "@vPool", nullif(@CodInfo, '') AS "@vInfo",
       nullif(@CodGrupo, '') AS "@vGrupo", CAST(round(CAST(@TPuntos AS REAL)) AS INT) AS "@vPuntos",
       CASE WHEN CAST(coalesce(@Fijo, 0) AS INT) <> 0 THEN 1 ELSE 0 END AS "@vFijo",
       trim(coalesce(@OrdenSalida, '')) AS "@vOrden",
       CAST(coalesce(nullif(trim(@CodigoCNRT), ''), '0') AS INT) AS "@vCNRT",
       CAST(coalesce(nullif(trim(@Catering), ''), '1') AS INT) AS "@vCatering",
       nullif(@CodClase, '') AS "@vClase",
       CASE WHEN CAST(coalesce(@CNRTListaPaxAutom, 0) AS INT) <> 0 THEN 1 ELSE 0 END AS "@vListaAutom",
       trim(coalesce(@IdOperador, '')) AS "@vIdOperador",
       CAST(coalesce(nullif(trim(@NroOrdenSalida), ''), '0') AS INT) AS "@vNroOrden",
       coalesce((SELECT a.Agencia FROM RecorridosParadas x JOIN Agencias a ON a.Parada = x.Parada
                  WHERE x.Recorrido = @Rec AND a.Empresa = @E AND a.EsTrafico = 'S' AND a.Activa = 'S'
                  ORDER BY x.Orden, a.Agencia LIMIT 1),
                (SELECT min(a.Agencia) FROM Agencias a WHERE a.Empresa = @E AND a.EsCabecera = 'S')) AS "@vAgencia";
INSERT INTO Modelos (Empresa, Modelo, Hora, Calidad, CalidadLegal, Distribucion, Recorrido, TipoServicio, Provincia,
                     EmpresaTransportista, Comentario, VigenciaDesde, VigenciaHasta, Dias, Meses, HorasPactadas,
                     KmsPactados, PlantillaReintegro, Linea, RestringirPorcentaje, TipoServicioLegal, Pool,
                     InfoPlantilla, Grupo, PuntosAPF, Fijo, OrdenSalida, CodigoCNRT, Catering, Clase,
                     CNRTListaPaxAutom, TarifaTipo, IdOperador, NroOrdenSalida, AgenciaTrafico, AltaFecha,
                     AltaUsuario, Generacion)
SELECT @E, @Codigo, @H, @vCalidad, @vLegal, @Plano, @Rec, @CodTipo, @vProvincia, @CodTransportista, @vComentario,
       @Desde, @Hasta, @Dias, @Meses, @vHoras, @vKms, @vPlantilla, @vLinea, @vPorcentaje, @vTipoLegal, @vPool,
       @vInfo, @vGrupo, @vPuntos, @vFijo, @vOrden, @vCNRT, @vCatering, @vClase, @vListaAutom, @CodTarifa,
       @vIdOperador, @vNroOrden, @vAgencia, getdate(), @UsuarioSesion, @Generacion
 WHERE @Op = 'A';
UPDATE Modelos
   SET Hora = @H,
       Calidad = @vCalidad,
       CalidadLegal = @vLegal,
       Distribucion = @Plano,
       Recorrido = @Rec,
       TipoServicio = @CodTipo,
       Provincia = @vProvincia,
       EmpresaTransportista = @CodTransportista,
       Comentario = @vComentario,
       VigenciaDesde = @Desde,
       VigenciaHasta = @Hasta,
       Dias = @Dias,
       Meses = @Meses,
       HorasPactadas = @vHoras,
       KmsPactados = @vKms,
       PlantillaReintegro = @vPlantilla,
       Linea = @vLinea,
       RestringirPorcentaje = @vPorcentaje,
       TipoServicioLegal = @vTipoLegal,
       Pool = @vPool,
       InfoPlantilla = @vInfo,
       Grupo = @vGrupo,
       PuntosAPF = @vPuntos,
       Fijo = @vFijo,
       OrdenSalida = @vOrden,
       CodigoCNRT = @vCNRT,
       Catering = @vCatering,
       Clase = @vClase,
       CNRTListaPaxAutom = CASE WHEN @Generacion >= 4 THEN @vListaAutom ELSE CNRTListaPaxAutom END,
       TarifaTipo = CASE WHEN @Generacion >= 4 THEN @CodTarifa ELSE TarifaTipo END,
       IdOperador = CASE WHEN @Generacion >= 4 THEN @vIdOperador ELSE IdOperador END,
       NroOrdenSalida = CASE WHEN @Generacion >= 4 THEN @vNroOrden ELSE NroOrdenSalida END,
       AgenciaTrafico = @vAgencia,
       ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE @Op = 'M' AND Empresa = @E AND Modelo = @Codigo;

DELETE FROM ModelosPeriodos WHERE Empresa = @E AND Modelo = @Codigo;
INSERT INTO ModelosPeriodos (Empresa, Modelo, Anio, Mes01, Mes02, Mes03, Mes04, Mes05, Mes06, Mes07, Mes08, Mes09,
                             Mes10, Mes11, Mes12)
SELECT @E, @Codigo, t.Anio, t.Mes01, t.Mes02, t.Mes03, t.Mes04, t.Mes05, t.Mes06, t.Mes07, t.Mes08, t.Mes09,
       t.Mes10, t.Mes11, t.Mes12
  FROM ModelosPeriodosTmp t
 WHERE t.Empresa = @E AND t.Modelo = @Codigo
   AND t.Anio BETWEEN CAST(strftime('%Y', @Desde) AS INT) AND CAST(strftime('%Y', @Hasta) AS INT);

DELETE FROM ModelosDescuentos WHERE Empresa = @E AND Modelo = @Codigo;
INSERT INTO ModelosDescuentos (Empresa, Modelo, Tipo)
SELECT DISTINCT @E, @Codigo, d.Tipo
  FROM DescuentosServiciosTmp t JOIN Descuentos d ON d.Empresa = t.Empresa AND d.Tipo = t.Tipo
 WHERE t.Empresa = @E;

DELETE FROM ModelosPeriodosTmp;
DELETE FROM DescuentosServiciosTmp;
SELECT 0 AS Error, '' AS Mensaje;
