-- Servicios_FueraLinea_Pasajeros_tmp_Baja()
-- Empties the session's temporary passenger rows.
@include passengers/_common/FueraLineaPasajerosTmp.sql;
DELETE FROM FueraLineaPasajerosTmp;
