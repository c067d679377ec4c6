-- Personal_Reintegros_Pendiente_Rendicion_Validacion(@Empresa, @EmpresaLegajo, @Legajo)
-- Error 1 when the person still has paid vouchers of the company to account for.
SELECT CASE WHEN EXISTS (SELECT 1 FROM PersonalReintegros
                          WHERE Empresa = codigo(@Empresa) AND EmpresaLegajo = codigo(@EmpresaLegajo)
                            AND Legajo = CAST(@Legajo AS INT) AND Estado = 'P' AND ARendir > Rendido)
            THEN 1 ELSE 0 END AS Error;
