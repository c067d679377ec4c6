-- PEVM_Cierres_Caja_Buscar_Gri(@Tipo, @Usuario, @CodigoPersonal, @Legajo, @FechaDesde, @FechaHasta, @ServicioEmpresa, @ServicioCodigo, @ServicioFecha)
-- The on-board sales closings still to settle: "F" of the services leaving
-- between two moments, "P" of one staff member (file number and company
-- code), "S" of one service. Rows of one user stand together.
SELECT upper(trim(coalesce(@Tipo, ''))) AS "@T", fecha(@FechaDesde) AS "@Desde", fecha(@FechaHasta) AS "@Hasta",
       CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@L", upper(trim(coalesce(@CodigoPersonal, ''))) AS "@C",
       codigo(@ServicioEmpresa) AS "@SE", trim(coalesce(@ServicioCodigo, '')) AS "@SC", fecha(@ServicioFecha) AS "@SF";
SELECT '0' AS Seleccionar, pp.UsuarioPEVM || ' - ' || p.Apellido || ', ' || p.Nombres AS Usuario,
       s.Empresa || ' ' || s.Servicio || ' ' || strftime('%d/%m/%Y %H:%M', s.Fecha) AS Servicio,
       pp.AgenciaPEVM AS Agencia, k.CierreCajaNro AS "Nro. Cierre Caja",
       strftime('%d/%m/%Y %H:%M', k.Fecha) AS Cierre,
       round(k.Ingresos - k.Egresos, 2) AS "Saldo::numeric(18,2)", k.Ingresos AS "Ingresos::numeric(18,2)",
       k.Egresos AS "Egresos::numeric(18,2)", k.CierreCajaId, k.Legajo AS PersonalId, k.PEVMCierreCajaId
  FROM PEVM_CierresCaja k
  JOIN PEVM_Personal pp ON pp.Legajo = k.Legajo
  JOIN Personal p ON p.Legajo = k.Legajo
  JOIN Servicios s ON s.ServicioId = k.ServicioId
 WHERE k.Conexion IS NULL
   AND ((@T = 'F' AND s.Fecha BETWEEN @Desde AND @Hasta)
        OR (@T = 'P' AND k.Legajo = @L AND pp.Empresa = @C)
        OR (@T = 'S' AND s.Empresa = @SE AND trim(s.Servicio) = @SC AND s.Fecha = @SF))
 ORDER BY pp.UsuarioPEVM, k.Fecha, k.CierreCajaNro;
