-- Reportes_Personal_Empresa_Consulta(@Empresa = '', @FechaDesde = '', @FechaHasta = '')
SELECT p.Empresa, e.Nombre AS EmpresaNombre, p.Legajo,
       p.Apellido || ', ' || p.Nombres AS "Apellido y Nombres",
       p.Documento, p.Funcion AS "Función", coalesce(a.Nombre, '') AS Agencia,
       strftime('%d/%m/%Y', p.FechaIngreso) AS Ingreso,
       CASE p.Activo WHEN 'S' THEN 'Sí' ELSE 'No' END AS Activo
  FROM Personal p
  JOIN Empresas e ON e.Empresa = p.Empresa
  LEFT JOIN Agencias a ON a.Agencia = p.Agencia
 WHERE (trim(coalesce(@Empresa, '')) = '' OR p.Empresa = @Empresa)
   AND p.FechaIngreso >= coalesce(fecha(@FechaDesde), '0000-01-01')
   AND p.FechaIngreso < coalesce(datetime(fecha(@FechaHasta), '+1 day'), '9999-12-31')
 ORDER BY p.Empresa, p.FechaIngreso, p.Legajo;
