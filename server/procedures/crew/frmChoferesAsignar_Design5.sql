-- frmChoferesAsignar_Design5(@Empresa, @Legajo, @EmpresaServicio, @CodigoCamino, @Servicio, @Fecha)
-- Design procedure of the crew-assignment dialog, in this order: the
-- service's kilometres; the linked service's bus and kilometres; the user's
-- assignment rights; the companies; the traffic heads; the service's stages
-- and its linked service's (none when it has no pair); the guard switch.
@include crew/_common/Servicio_Fechado.sql;
SELECT coalesce((SELECT VueltaId FROM Servicios WHERE ServicioId = @Id), 0) AS "@Vuelta";
SELECT KmsPactados AS "Kms::int" FROM Servicios WHERE ServicioId = @Id;
SELECT coalesce((SELECT CAST(Interno AS TEXT) FROM Servicios WHERE ServicioId = @Vuelta), '') AS "InternoVinculado::varchar(10)";
SELECT coalesce((SELECT KmsPactados FROM Servicios WHERE ServicioId = @Vuelta), 0) AS "KmsVinculado::int";
SELECT CASE WHEN EXISTS (SELECT 1 FROM PersonalPermisosAsignacion
                          WHERE Empresa = trim(coalesce(@Empresa, '')) AND Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT)
                            AND Permiso = 'Solapado') THEN '1' ELSE '0' END AS "PermisoAsignarSolapado::char(1)",
       CASE WHEN EXISTS (SELECT 1 FROM PersonalPermisosAsignacion
                          WHERE Empresa = trim(coalesce(@Empresa, '')) AND Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT)
                            AND Permiso = 'DistCabeceras') THEN 1 ELSE 0 END AS "PermisoAsignarDistCabeceras::bit";
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", @EmpS AS "@EmpresaTambien";
@include ui/_common/Empresas_Usuario.sql;
SELECT Agencia, Nombre FROM Agencias WHERE EsTrafico = 'S' AND Activa = 'S' ORDER BY Agencia;
SELECT Orden AS "Orden::int", Origen AS "Origen::varchar(3)", Destino AS "Destino::varchar(3)",
       C1 AS "1::varchar(13)", C2 AS "2::varchar(13)", AZ AS "A::varchar(13)",
       DatosC1 AS "Datos Conductor 1::varchar(80)", DatosC2 AS "Datos Conductor 2::varchar(80)",
       DatosAZ AS "Datos Auxiliar::varchar(80)", DescOrigen AS "DescOrigen::varchar(50)", DescDestino AS "DescDestino::varchar(50)"
  FROM ServiciosTramos WHERE ServicioId = @Id ORDER BY Orden;
SELECT Orden AS "Orden::int", Origen AS "Origen::varchar(3)", Destino AS "Destino::varchar(3)",
       C1 AS "1::varchar(13)", C2 AS "2::varchar(13)", AZ AS "A::varchar(13)",
       DatosC1 AS "Datos Conductor 1::varchar(80)", DatosC2 AS "Datos Conductor 2::varchar(80)",
       DatosAZ AS "Datos Auxiliar::varchar(80)", DescOrigen AS "DescOrigen::varchar(50)", DescDestino AS "DescDestino::varchar(50)"
  FROM ServiciosTramos WHERE ServicioId = @Vuelta ORDER BY Orden;
SELECT coalesce((SELECT ResaltarGuardias FROM PersonalAsignacionOpciones WHERE Empresa = @EmpS), 0) AS "ResaltarGuardias::bit";
