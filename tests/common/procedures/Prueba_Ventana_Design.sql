-- Prueba_Ventana_Design(@Empresa)
-- Design procedure of the test window: a grid, a combo, a field whose set is
-- passed over, a name the window lacks, the field values, then what the
-- window reads itself after "FinAsignar".
SELECT 'grdInternos' AS NombreControl;
SELECT Interno, Patente, Marca AS HD_Marca, CASE WHEN Pisos = 2 THEN 'S' ELSE 'N' END AS CB_DosPisos,
       Asientos * 1.0 AS "DV_01Asientos::decimal(6,1)", '2020-01-01 00:00:00' AS "FE_Alta::datetime",
       '1900-01-01 00:00:00' AS "FE_Baja::datetime", 'Ver' AS BT_Ficha
FROM Internos WHERE Empresa = @Empresa ORDER BY Interno LIMIT 25;
SELECT 'cboEmpresa' AS NombreControl;
SELECT Empresa, Nombre FROM Empresas ORDER BY Empresa;
SELECT 'txtNombre' AS NombreControl;
SELECT 'no se carga' AS Nada;
SELECT 'grdNoExiste' AS NombreControl;
SELECT 'tampoco' AS Nada;
SELECT 'AsignarDatos' AS NombreControl;
SELECT Nombre AS txtNombre, 1 AS chkActiva, RazonSocial AS lblRazonSocial, 'B' AS optTipo, Empresa AS cboEmpresa
FROM Empresas WHERE Empresa = @Empresa;
SELECT 'FinAsignar' AS NombreControl;
SELECT 'S' AS PermiteModificar;
