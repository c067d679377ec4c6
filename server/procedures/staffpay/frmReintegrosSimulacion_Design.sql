-- frmReintegrosSimulacion_Design(@Empresa, @Servicio, @Fecha)
-- The service's id and the staff members with vouchers on it.
SELECT (SELECT ServicioId FROM Servicios
         WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha)) AS "@Id";
SELECT coalesce(@Id, 0) AS ServicioId;
SELECT DISTINCT trim(p.Apellido) || ', ' || trim(p.Nombres) || ' (' || r.Legajo || ')' AS Nombre, r.Legajo AS PersonalId
  FROM PersonalReintegros r JOIN Personal p ON p.Legajo = r.Legajo
 WHERE r.ServicioId = @Id AND r.Estado <> 'A'
 ORDER BY 1 COLLATE ES_CI_AS;
