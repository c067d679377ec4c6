-- Viajes_Especiales_Contrato_Servicios_Eventos_TmpDel()
-- Empties the session's temporary event rows.
@include passengers/_common/ViajesEspecialesEventosTmp.sql;
DELETE FROM ViajesEspecialesEventosTmp;
