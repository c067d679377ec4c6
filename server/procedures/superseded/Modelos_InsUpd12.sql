-- Modelos_InsUpd12(@Operacion, @Empresa, @Modelo, @Hora, @Calidad, @CalidadLegal, @Distribucion, @Recorrido, @TipoServicio, @Provincia, @EmpresaTransportista, @Comentario, @VigenciaDesde, @VigenciaHasta, @Dias, @Meses, @HorasPactadas, @KmsPactados, @PlantillaReintegro, @Linea, @RestringirPorcentaje, @Usuario, @TipoServicioLegal, @Pool, @InfoPlantilla, @Grupo, @PuntosAPF, @Fijo, @OrdenSalida, @CodigoCNRT, @Catering, @Clase)
-- Creates ('A') or updates ('M') a model from the second editor's batch:
-- the fields of the current editor's save but the fare type, the automatic
-- passenger list, the operator id and the departure number, which an update
-- leaves as they are; the year rows and discounts come in the session's
-- temporary rows of the same batch.
@include shell/_common/Usuario_Sesion.sql;
SELECT 3 AS "@Generacion", NULL AS "@CNRTListaPaxAutom", NULL AS "@TarifaTipo", NULL AS "@IdOperador",
       NULL AS "@NroOrdenSalida";
@include planning/_common/Modelos_Grabar.sql;
