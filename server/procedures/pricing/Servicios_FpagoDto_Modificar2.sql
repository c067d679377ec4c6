-- Servicios_FpagoDto_Modificar2(@Empresa, @Servicio, @Usuario)
-- Gives the services of the chosen days the discounts and payment forms of the
-- session's rows, in place of those they had. Returns 0 when it did; 1 when no
-- chosen day holds a service that can change, 2 when the user lacks the right.
-- The session's rows are emptied either way.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/ServiciosPromocionesFechasTmp.sql;
@include planning/_common/DescuentosServiciosTmp.sql;
@include services/_common/FormasPagosServiciosTmp.sql;
@include pricing/_common/FpagoDtoServiciosTmp.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Modificar F.Pagos y Descuentos' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT codigo(@Empresa) AS "@EmpresaDto", trim(coalesce(@Servicio, '')) AS "@ServicioDto";
DELETE FROM FpagoDtoServiciosTmp;
INSERT OR IGNORE INTO FpagoDtoServiciosTmp (ServicioId)
SELECT s.ServicioId FROM ServiciosPromocionesFechasTmp t
  JOIN Servicios s ON s.Empresa = t.Empresa AND s.Servicio = t.Servicio AND s.Fecha = t.Fecha
 WHERE @TieneDerecho AND t.Empresa = @EmpresaDto AND t.Servicio = @ServicioDto AND s.Estado NOT IN ('SE', 'VL', 'FL');
SELECT count(*) AS "@Cambian" FROM FpagoDtoServiciosTmp;
DELETE FROM ServiciosDescuentos WHERE ServicioId IN (SELECT ServicioId FROM FpagoDtoServiciosTmp);
INSERT OR IGNORE INTO ServiciosDescuentos (ServicioId, Tipo)
SELECT x.ServicioId, d.Tipo FROM FpagoDtoServiciosTmp x
  JOIN DescuentosServiciosTmp t ON t.Empresa = @EmpresaDto
  JOIN Descuentos d ON d.Empresa = t.Empresa AND d.Tipo = t.Tipo;
DELETE FROM ServiciosFormasPago WHERE ServicioId IN (SELECT ServicioId FROM FpagoDtoServiciosTmp);
INSERT OR IGNORE INTO ServiciosFormasPago (ServicioId, Forma, Descuenta, Acumula)
SELECT x.ServicioId, f.Forma,
       CASE WHEN upper(trim(t.Descuenta)) IN ('S', '1') THEN 'S' ELSE 'N' END,
       CASE WHEN upper(trim(t.Acumula)) IN ('S', '1') THEN 'S' ELSE 'N' END
  FROM FpagoDtoServiciosTmp x
  JOIN FormasPagosServiciosTmp t ON codigo(t.Empresa) = @EmpresaDto
  JOIN FormasPago f ON f.Empresa = @EmpresaDto AND f.Forma = trim(t.Forma);
DELETE FROM ServiciosPromocionesFechasTmp;
DELETE FROM DescuentosServiciosTmp;
DELETE FROM FormasPagosServiciosTmp;
DELETE FROM FpagoDtoServiciosTmp;
SELECT 2 AS "@return" WHERE NOT @TieneDerecho;
SELECT 1 AS "@return" WHERE @Cambian = 0;
SELECT 0 AS "@return";
