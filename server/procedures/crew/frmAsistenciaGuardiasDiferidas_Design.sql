-- frmAsistenciaGuardiasDiferidas_Design(@Empresa)
-- How many hours before a shift's start its drivers may present themselves.
SELECT HorasAnticipadas AS "GAAH::int" FROM Guardias_Opciones WHERE Empresa = codigo(@Empresa);
