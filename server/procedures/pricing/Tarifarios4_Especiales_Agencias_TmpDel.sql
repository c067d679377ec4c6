-- Tarifarios4_Especiales_Agencias_TmpDel()
-- Empties the session's agency changes of an active promotion.
@include pricing/_common/TarifariosEspecialesAgenciasTmp.sql;
DELETE FROM TarifariosEspecialesAgenciasTmp;
