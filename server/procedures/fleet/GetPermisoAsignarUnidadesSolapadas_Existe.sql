-- GetPermisoAsignarUnidadesSolapadas_Existe(@Empresa, @Legajo)
-- RET 1 when the staff member may assign a bus that overlaps other services.
SELECT CASE WHEN EXISTS (SELECT 1 FROM UnidadesPermisosAsignacion
                          WHERE Empresa = trim(coalesce(@Empresa, '')) AND Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT)
                            AND Permiso = 'Solapadas')
            THEN 1 ELSE 0 END AS "RET::int";
