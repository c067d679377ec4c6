-- frmControlesSalidaPorArea_Design(@Empresa, @Legajo, @Agencia)
-- The area list's companies and head offices, then its switches: printing
-- the alcohol-test form, the alcohol-test list, whether the agency is a
-- head office, the server's date and time, and the special right that
-- dispatches a departure that is not ready.
@include operations/_common/ControlesSalida_Derechos.sql;
@include operations/_common/ControlesSalida_Combos.sql;
SELECT 'cboCabTrafico' AS NombreControl;
SELECT Agencia || ' ' || Nombre AS Cabecera FROM Agencias WHERE EsCabecera = 'S' AND Activa = 'S' ORDER BY Agencia;
SELECT 'FinAsignar' AS NombreControl;
SELECT coalesce(@PermImprimir, 0) AS PermiteImpresion;
SELECT coalesce(@PermAlcoholemia, 0) AS ConsultaAlcoholemia;
SELECT @EsCabecera AS EsCabeceraDeTrafico;
SELECT @Ahora AS DiaHoraActual;
SELECT coalesce(@PermEspecial, 0) AS PermisoEspecial;
