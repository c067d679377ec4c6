-- frmListasCNRT_Design(@Empresa, @Legajo)
-- Design procedure of the regulator lists window: the companies the user
-- may see (every company for a user authorised for all), the carriers (the
-- companies whose buses run them) and the list states, each set after the
-- name of the control it fills. The carrier and state combos start with an
-- empty item: no filter.
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios
                  WHERE Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND Empresa = @Empresa), '') AS "@Autorizado";
SELECT 'cmbEmpresa' AS NombreControl;
SELECT Empresa || ' ' || Nombre AS Empresa FROM Empresas
 WHERE Activa = 'S' AND (@Autorizado IN ('TODAS', '') OR Empresa = @Empresa OR Empresa = @Autorizado)
 ORDER BY Empresa COLLATE ES_CI_AS;
SELECT 'cmbEmpresaTransportista' AS NombreControl;
SELECT '' AS Empresa
UNION ALL
SELECT * FROM (SELECT Empresa || ' ' || Nombre FROM Empresas WHERE Activa = 'S' ORDER BY Empresa);
SELECT 'cmbEstadosLista' AS NombreControl;
SELECT '' AS Estado
UNION ALL
SELECT * FROM (SELECT Estado || ' ' || Descripcion FROM CNRT_ListasEstadosTipos ORDER BY Estado);
SELECT 'FinAsignar' AS NombreControl;
