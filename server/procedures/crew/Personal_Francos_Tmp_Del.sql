-- Personal_Francos_Tmp_Del()
-- First call of a month calendar's batch: empties the session's day states.
@include crew/_common/PersonalFrancosTmp.sql;
DELETE FROM PersonalFrancosTmp;
