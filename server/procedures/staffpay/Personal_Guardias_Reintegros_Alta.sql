-- Personal_Guardias_Reintegros_Alta(@Empresa, @EmpresaLegajo, @Legajo, @ItemParametro, @DesayunoCant, @DesayunoImp, @AlmuerzoCant, @AlmuerzoImp, @MeriendaCant, @MeriendaImp, @CenaCant, @CenaImp, @CamaCant, @CamaImp, @BloqueoDesayuno, @BloqueoAlmuerzo, @BloqueoMerienda, @BloqueoCena, @BloqueoCama, @TotalAutorizado, @TotalNoAutorizado, @OtrosDesc, @OtrosImp, @Total, @Usuario)
-- Issues the guard-shift voucher of one driver from the session's entries.
-- Answers Error and Mensaje, and the voucher's Numero. Only a user whose
-- guard-shift switches let him assign reimbursements issues one.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/GuardiasReintegrosItemsTmp.sql;
SELECT EXISTS (SELECT 1 FROM (VALUES (@TotalAutorizado), (@TotalNoAutorizado), (@Total), (@OtrosImp), (@DesayunoImp), (@AlmuerzoImp), (@MeriendaImp), (@CenaImp))
               WHERE trim(column1) <> '' AND dinero(column1) IS NULL) AS "@ImporteInvalido";
@include pricing/_common/Importes_Validos.sql;
SELECT u.Empresa AS "@EmpresaUsuario", u.Legajo AS "@LegajoUsuario" FROM Usuarios u
 WHERE u.Usuario = @UsuarioSesion AND u.Activo = 'S';
@include crew/_common/Guardias_Permisos.sql;
SELECT 8 AS "@refuse", 'No tiene permiso para asignar reintegros de guardias' AS "@message" WHERE @PAsignaReintegros <> 1;
SELECT trim(coalesce(@Empresa, '')) AS "@E", trim(coalesce(@EmpresaLegajo, '')) AS "@PE",
       CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@PL",
       CAST(nullif(trim(coalesce(@ItemParametro, '')), '') AS INT) AS "@IP",
       coalesce(dinero(@TotalAutorizado), 0) AS "@Aut",
       coalesce(dinero(@TotalNoAutorizado), 0) AS "@NoAut",
       coalesce(dinero(@Total), 0) AS "@Tot",
       coalesce(dinero(@OtrosImp), 0) AS "@Otros";
SELECT 1 AS "@refuse", 'No hay ninguna guardia para el reintegro' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM GuardiasReintegrosItemsTmp);
SELECT 2 AS "@refuse", 'La guardia del conductor no existe' AS "@message"
 WHERE EXISTS (SELECT 1 FROM GuardiasReintegrosItemsTmp t
                WHERE NOT EXISTS (SELECT 1 FROM GuardiasPersonal gp WHERE gp.Id = t.GuardiasPersonalId AND gp.Legajo = @PL));
SELECT 3 AS "@refuse", 'La guardia del conductor no está cerrada' AS "@message"
 WHERE EXISTS (SELECT 1 FROM GuardiasReintegrosItemsTmp t JOIN GuardiasPersonal gp ON gp.Id = t.GuardiasPersonalId
                WHERE gp.CierreFecha IS NULL);
SELECT 4 AS "@refuse", 'El conductor ya tiene reintegros asignados.' AS "@message"
 WHERE EXISTS (SELECT 1 FROM GuardiasReintegrosItemsTmp t JOIN PersonalGuardiasReintegrosItems i ON i.GuardiasPersonalId = t.GuardiasPersonalId
                 JOIN PersonalReintegros r ON r.Empresa = i.Empresa AND r.Numero = i.Numero WHERE r.Estado <> 'A');
SELECT 5 AS "@refuse", 'No existen los parámetros de gastos ' || @IP AS "@message"
 WHERE @IP IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ReintegrosParametros WHERE Item = @IP);
SELECT 6 AS "@refuse", 'No hay ningún valor ingresado para el legajo ' || coalesce(@PL, '') AS "@message" WHERE @Tot <= 0;
SELECT 7 AS "@refuse", 'El total no coincide con los importes del reintegro' AS "@message"
 WHERE abs(@Tot - @Aut - @NoAut) > 0.00005;
SELECT coalesce((SELECT max(Numero) FROM PersonalReintegros WHERE Empresa = @E), 0) + 1 AS "@Numero";
INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, ItemParametro,
    DesayunoCant, DesayunoImp, AlmuerzoCant, AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, CenaImp, CamaCant, CamaImp,
    OtrosDesc, OtrosImp, BloqueoDesayuno, BloqueoAlmuerzo, BloqueoMerienda, BloqueoCena, BloqueoCama, ModoCalculo,
    TotalAutorizado, TotalNoAutorizado, Total, Estado, AltaFecha, AltaUsuario, Tipo)
VALUES (@E, @Numero, 0, @PE, @PL, @IP,
    CAST(coalesce(nullif(trim(@DesayunoCant), ''), '0') AS INT), coalesce(dinero(@DesayunoImp), 0),
    CAST(coalesce(nullif(trim(@AlmuerzoCant), ''), '0') AS INT), coalesce(dinero(@AlmuerzoImp), 0),
    CAST(coalesce(nullif(trim(@MeriendaCant), ''), '0') AS INT), coalesce(dinero(@MeriendaImp), 0),
    CAST(coalesce(nullif(trim(@CenaCant), ''), '0') AS INT), coalesce(dinero(@CenaImp), 0),
    0, 0, coalesce(@OtrosDesc, ''), @Otros,
    CASE WHEN trim(@BloqueoDesayuno) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@BloqueoAlmuerzo) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@BloqueoMerienda) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@BloqueoCena) = '1' THEN '1' ELSE '0' END,
    '0', 'H', @Aut, @NoAut, @Tot, 'E', getdate(), @UsuarioSesion, 'GU');
INSERT INTO PersonalGuardiasReintegrosItems (Empresa, Numero, Item, GuardiasPersonalId)
SELECT @E, @Numero, ROW_NUMBER() OVER (ORDER BY Item), GuardiasPersonalId FROM GuardiasReintegrosItemsTmp;
DELETE FROM GuardiasReintegrosItemsTmp;
SELECT 0 AS Error, '' AS Mensaje, @Numero AS Numero;
