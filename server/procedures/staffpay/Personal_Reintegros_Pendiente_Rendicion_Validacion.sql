-- Personal_Reintegros_Pendiente_Rendicion_Validacion(@Empresa, @EmpresaLegajo, @Legajo)
-- Error 1 when the person has earlier vouchers of the company still to settle.
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@PL";
SELECT CASE WHEN EXISTS (SELECT 1 FROM PersonalReintegros
                          WHERE Empresa = @E AND Legajo = @PL AND EmpresaLegajo = trim(coalesce(@EmpresaLegajo, ''))
                            AND Estado <> 'A' AND ARendir > Rendido)
            THEN '1' ELSE '0' END AS Error, '' AS Mensaje;
