-- Servicios_Diagrama_Reporte(@Empresa, @FechaDesde, @FechaHasta, @Servicio, @RegionOrigen, @RegionDestino, @ParadaOrigen, @ParadaDestino, @ParadaPasaPor, @Linea, @Estado, @FiltroGeografico, @VaciosLinea, @Refuerzos, @Pool, @FueraLinea, @Grupo, @Agencia)
-- The services diagram report: the services of the diagram with their crew,
-- bus and how complete they are.
@include crew/_common/Diagrama_Servicios.sql;
