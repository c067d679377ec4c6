-- The session's temporary table ViajesEspecialesEventosTmp (the event rows
-- of the contract event sheet being saved), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ViajesEspecialesEventosTmp (Orden INTEGER PRIMARY KEY, ContratoId TEXT, EventoId TEXT,
                                                            ContratoServicioId TEXT, NroOrden TEXT, IdaHoraSale TEXT,
                                                            VtaHoraLlega TEXT, NroCoche TEXT, Observaciones TEXT,
                                                            RefTrafico TEXT, Eliminado TEXT);
