-- Personal_Datos_LH_Tmp_Del()
-- Second call of a month calendar's batch: empties the session's
-- compensatory days off.
@include crew/_common/PersonalDatosLHTmp.sql;
DELETE FROM PersonalDatosLHTmp;
