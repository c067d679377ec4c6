-- Personal_Parejas_Baja_Tmp()
-- First call of the pairs batch: empties the session's pair rows.
@include crew/_common/PersonalParejasTmp.sql;
DELETE FROM PersonalParejasTmp;
