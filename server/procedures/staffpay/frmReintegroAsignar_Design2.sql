-- frmReintegroAsignar_Design2(@Empresa, @EmpresaC1, @EmpresaC2, @EmpresaAz, @LegajoC1, @LegajoC2, @LegajoAz, @Fecha, @Usuario)
-- What the assignment window loads for a service's crew: the "a rendir"
-- switch, each person's name and per-service pay, the sections each one
-- worked, the expense parameters in force, each one's amount pending
-- settlement and the compensation switch.
SELECT trim(coalesce(@Empresa, '')) AS "@E", fecha(@Fecha) AS "@F",
       CAST(nullif(trim(coalesce(@LegajoC1, '')), '') AS INT) AS "@L1",
       CAST(nullif(trim(coalesce(@LegajoC2, '')), '') AS INT) AS "@L2",
       CAST(nullif(trim(coalesce(@LegajoAz, '')), '') AS INT) AS "@L3",
       0 AS "@Item";
-- The service of the vouchers saved next in this session: the one at that
-- departure that the crew is on.
@include staffpay/_common/ReintegrosItemsTmp.sql;
DELETE FROM ReintegrosServicioTmp;
INSERT INTO ReintegrosServicioTmp (ServicioId)
SELECT s.ServicioId FROM Servicios s
 WHERE s.Empresa = @E AND s.Fecha = @F
 ORDER BY EXISTS (SELECT 1 FROM PersonalServicios ps WHERE ps.ServicioId = s.ServicioId AND ps.Legajo IN (@L1, @L2, @L3)) DESC,
          s.ServicioId
 LIMIT 1;
SELECT coalesce((SELECT OtrosARendirOpcional FROM ReintegrosOpciones WHERE Empresa = @E), '1') AS OtrosARendirOpcional;
SELECT Legajo || ' - ' || Apellido || ', ' || Nombres AS Conductor1, CobraServicio, CobraServicioImporte AS "CobraServicioImporte::money"
  FROM Personal WHERE Legajo = @L1;
SELECT Legajo || ' - ' || Apellido || ', ' || Nombres AS Conductor2, CobraServicio, CobraServicioImporte AS "CobraServicioImporte::money"
  FROM Personal WHERE Legajo = @L2;
SELECT Legajo || ' - ' || Apellido || ', ' || Nombres AS Azafata, CobraServicio, CobraServicioImporte AS "CobraServicioImporte::money"
  FROM Personal WHERE Legajo = @L3;
SELECT @L1 AS "@PL";
@include staffpay/_common/SeccionesPersona.sql;
SELECT @L2 AS "@PL";
@include staffpay/_common/SeccionesPersona.sql;
SELECT @L3 AS "@PL";
@include staffpay/_common/SeccionesPersona.sql;
@include staffpay/_common/ParametrosVigentes.sql;
SELECT @Item AS Item;
@include staffpay/_common/ParametrosColumnas.sql;
SELECT @L1 AS "@PL";
@include staffpay/_common/PendienteRendir.sql;
SELECT @L2 AS "@PL";
@include staffpay/_common/PendienteRendir.sql;
SELECT @L3 AS "@PL";
@include staffpay/_common/PendienteRendir.sql;
SELECT coalesce((SELECT Compensacion FROM ReintegrosOpciones WHERE Empresa = @E), '1') AS Compensacion;
