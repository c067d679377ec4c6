-- Modelos_InsUpd15(@Operacion, @Empresa, @Modelo, @Hora, @Calidad, @CalidadLegal, @Distribucion, @Recorrido, @TipoServicio, @Provincia, @EmpresaTransportista, @Comentario, @VigenciaDesde, @VigenciaHasta, @Dias, @Meses, @HorasPactadas, @KmsPactados, @PlantillaReintegro, @Linea, @RestringirPorcentaje, @Usuario, @TipoServicioLegal, @Pool, @InfoPlantilla, @Grupo, @PuntosAPF, @Fijo, @OrdenSalida, @CodigoCNRT, @Catering, @Clase, @CNRTListaPaxAutom, @TarifaTipo, @IdOperador, @NroOrdenSalida)
-- Creates ('A') or updates ('M') a model from the model editor's batch: the
-- model's fields (combo values as whole texts: the code before the first
-- blank counts; the legal quality and legal type as their code), the year
-- rows and discounts the same batch left in the session's temporary rows,
-- which it takes and clears. Its checks fail the whole batch (a raised
-- error), so a refused save leaves nothing of the batch behind: neither the
-- rows nor a pre-link the batch removed before it. A code is unique in its
-- company, whoever saves it first. A changed quality, legal quality, journey
-- or seat-map quality drops the model's meal types; a model whose seat map
-- or journey changes may not stay pre-linked.
@include shell/_common/Usuario_Sesion.sql;
SELECT 4 AS "@Generacion";
@include planning/_common/Modelos_Grabar.sql;
