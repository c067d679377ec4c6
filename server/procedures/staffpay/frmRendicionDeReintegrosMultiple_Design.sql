-- frmRendicionDeReintegrosMultiple_Design(@Empresa, @Reintegro)
-- What the settlement of a voucher needs: the person and the voucher's id,
-- the services it covers with their bus, the key of the session's
-- temporary items, and whether the company prints the settlement.
SELECT codigo(@Empresa) AS "@E", CAST(@Reintegro AS INT) AS "@N";
SELECT r.EmpresaLegajo, printf('%d', r.Legajo) AS Legajo, p.Apellido || ', ' || p.Nombres AS Nombre,
       r.AltaUsuario, strftime('%d/%m/%Y %H:%M', r.AltaFecha) AS AltaFecha, r.Empresa || '-' || r.Numero AS ReintegroId
  FROM PersonalReintegros r JOIN Personal p ON p.Legajo = r.Legajo
 WHERE r.Empresa = @E AND r.Numero = @N;
SELECT i.Servicio AS "Serv.", strftime('%d/%m/%Y', s.Fecha) AS Fecha, strftime('%H:%M', s.Fecha) AS Hora, s.Empresa AS "Emp.",
       CASE WHEN s.Interno IS NULL THEN '' ELSE s.EmpresaInterno || ' - ' || s.Interno END AS Interno,
       coalesce(s.EmpresaInterno, '') AS HD_EmpresaInt, coalesce(printf('%d', s.Interno), '') AS HD_UnidadNro,
       '0' AS HD_CambioInt, coalesce(u.Chasis, '') AS HD_EmpresaCha, printf('%d', s.ServicioId) AS HD_ServicioId
  FROM PersonalReintegrosItems i
  JOIN Servicios s ON s.Empresa = i.EmpresaServicio AND s.Servicio = i.Servicio AND s.Fecha = i.FechaServicio
  LEFT JOIN Internos u ON u.Empresa = s.EmpresaInterno AND u.Interno = s.Interno
 WHERE i.Empresa = @E AND i.Numero = @N
 ORDER BY i.Item;
SELECT 'REN' || sesion() AS Conexion;
SELECT coalesce((SELECT ImprimeRendicion FROM ReintegrosOpciones WHERE Empresa = @E), '0') AS ImprimeRendicion;
