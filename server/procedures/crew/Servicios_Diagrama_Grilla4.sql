-- Servicios_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta, @Servicio, @RegionOrigen, @RegionDestino, @ParadaOrigen, @ParadaDestino, @ParadaPasaPor, @Linea, @Estado, @FiltroGeografico, @VaciosLinea, @Refuerzos, @Pool, @FueraLinea, @Grupo, @Agencia)
-- The bars of the services diagram, one per service that matches the filters.
@include crew/_common/Diagrama_Servicios.sql;
