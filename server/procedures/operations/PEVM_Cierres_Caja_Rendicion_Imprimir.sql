-- PEVM_Cierres_Caja_Rendicion_Imprimir(@Empresa, @Agencia, @Usuario, @Conexion)
-- The receipt of a settlement: one header per company and on-board user,
-- then the closings of each. @Empresa is not read.
SELECT trim(coalesce(@Conexion, '')) AS "@Cx";
SELECT pp.Empresa, pp.AgenciaPEVM, pp.AgenciaPEVMDesc, r.Agencia AS AgenciaInt,
       coalesce(ai.Nombre, '') AS AgenciaIntDesc, pp.UsuarioPEVM, CAST(pp.Legajo AS TEXT) AS PersonalPEVMLegajo,
       p.Apellido || ', ' || p.Nombres AS PersonalPEVMNombre, e.Nombre AS EmpresaDescripcion,
       coalesce(e.Cuit, '') AS EmpresaCUIT, coalesce(d.Domicilio, '') AS EmpresaDomicilio,
       coalesce(d.Localidad, '') AS EmpresaLocalidad, coalesce(d.Provincia, '') AS EmpresaProvincia,
       coalesce(d.DomicilioLegal, '') AS EmpresaDomicilioLegal, coalesce(d.LocalidadLegal, '') AS EmpresaLocalidadLegal,
       coalesce(d.ProvinciaLegal, '') AS EmpresaProvinciaLegal, coalesce(d.IIBB, '') AS EmpresaIIBB,
       coalesce(d.IVA, '') AS EmpresaIVA, coalesce(d.InicioActividades, '') AS EmpresaInicioActividades,
       coalesce(d.FAX, '') AS EmpresaFAX, coalesce(pm.Pais, 'AR') AS PaisAgencia, coalesce(pm.Moneda, '$') AS MonedaAgencia,
       r.Usuario AS RecibioLegajo, coalesce(u.Nombre, '') AS RecibioNombre,
       strftime('%d/%m/%Y %H:%M', r.Fecha) AS RendidoFecha,
       round(sum(k.Ingresos - k.Egresos), 2) AS "SaldoTotal::numeric(18,2)"
  FROM PEVM_Rendiciones r
  JOIN PEVM_CierresCaja k ON k.Conexion = r.Conexion
  JOIN PEVM_Personal pp ON pp.Legajo = k.Legajo
  JOIN Personal p ON p.Legajo = k.Legajo
  JOIN Empresas e ON e.Empresa = pp.Empresa
  LEFT JOIN EmpresasDatosFiscales d ON d.Empresa = pp.Empresa
  LEFT JOIN Agencias ai ON ai.Agencia = r.Agencia
  LEFT JOIN Agencias_PaisMoneda pm ON pm.Agencia = r.Agencia
  LEFT JOIN Usuarios u ON u.Usuario = r.Usuario
 WHERE r.Conexion = @Cx
 GROUP BY pp.Empresa, pp.UsuarioPEVM
 ORDER BY pp.Empresa, pp.UsuarioPEVM;
SELECT pp.Empresa, pp.AgenciaPEVM, r.Agencia AS AgenciaInt, pp.UsuarioPEVM,
       s.Empresa || ' ' || s.Servicio || ' ' || strftime('%d/%m/%Y %H:%M', s.Fecha) AS Servicio,
       CAST(k.CierreCajaNro AS TEXT) AS CierreCajaNro, strftime('%d/%m/%Y %H:%M', k.Fecha) AS FechaCierre,
       round(k.Ingresos - k.Egresos, 2) AS "Saldo::numeric(18,2)"
  FROM PEVM_Rendiciones r
  JOIN PEVM_CierresCaja k ON k.Conexion = r.Conexion
  JOIN PEVM_Personal pp ON pp.Legajo = k.Legajo
  JOIN Servicios s ON s.ServicioId = k.ServicioId
 WHERE r.Conexion = @Cx
 ORDER BY pp.Empresa, pp.UsuarioPEVM, k.Fecha, k.CierreCajaNro;
