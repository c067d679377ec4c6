-- frmMenuPrincipal_Design()
-- Column 1: whether the guard-shift button is shown.
SELECT Valor AS MostrarGuardias FROM Zolm_OpcionesMenu WHERE Opcion = 'MostrarGuardias';
