-- Informe_Conductores_Resolucion551_TmpDel()
-- Empties the session's rows of the RG 551 driver report.
@include services/_common/InformeConductores551Tmp.sql;
DELETE FROM InformeConductores551Tmp;
