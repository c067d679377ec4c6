-- Agencias_Empresas_Servicios_Gri(@Empresa, @Servicio, @Fecha)
-- The selling agencies of the service's company, each with its commission
-- mark on the service (the service's own, else the agency's) and its surcharge.
@include pricing/_common/Servicio_Clave.sql;
SELECT ae.Agencia AS "Codigo::char(6)", a.Nombre AS "Agencia::varchar(50)",
       CAST(coalesce(aes.Comision, ae.Comision) AS TEXT) AS "Comision::varchar(1)",
       printf('%.2f', ae.SobreTasa) AS "SobreTasa::varchar(12)",
       coalesce(aes.Usuario, '') AS "Usuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', aes.Fecha), '') AS "Fecha::varchar(16)"
  FROM Agencias_Empresas ae
  JOIN Agencias a ON a.Agencia = ae.Agencia
  LEFT JOIN Agencias_Empresas_Servicios aes ON aes.ServicioId = @ServicioId AND aes.Agencia = ae.Agencia
 WHERE ae.Empresa = @EmpresaServicio AND a.Activa = 'S'
 ORDER BY ae.Agencia;
