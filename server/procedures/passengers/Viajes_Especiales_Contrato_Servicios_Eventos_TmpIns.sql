-- Viajes_Especiales_Contrato_Servicios_Eventos_TmpIns(@ContratoId, @ContratoServicioEventoId, @ContratoServicioId, @NroOrden, @IdaHoraSale, @VtaHoraLlega, @NroCoche, @Observaciones, @RefTrafico, @Eliminado)
-- One event row of the sheet being saved.
@include passengers/_common/ViajesEspecialesEventosTmp.sql;
INSERT INTO ViajesEspecialesEventosTmp (ContratoId, EventoId, ContratoServicioId, NroOrden, IdaHoraSale, VtaHoraLlega, NroCoche,
                                        Observaciones, RefTrafico, Eliminado)
VALUES (trim(coalesce(@ContratoId, '')), trim(coalesce(@ContratoServicioEventoId, '')), trim(coalesce(@ContratoServicioId, '')),
        trim(coalesce(@NroOrden, '')), trim(coalesce(@IdaHoraSale, '')), trim(coalesce(@VtaHoraLlega, '')),
        trim(coalesce(@NroCoche, '')), trim(coalesce(@Observaciones, '')), trim(coalesce(@RefTrafico, '')),
        trim(coalesce(@Eliminado, '')));
