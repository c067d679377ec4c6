-- Servicios_Reintegros_Asignar_Info(@Empresa, @Servicio, @Fecha)
-- Vouchers already issued for a service and the staff on it (its three
-- roles and those assigned by sections); no row for a service that does not exist.
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT (SELECT count(*) FROM ServiciosReintegrosVales v WHERE v.ServicioId = s.ServicioId) AS "ReintegrosCantidad::smallint",
       (SELECT count(*) FROM (SELECT s.Chofer1 AS Legajo WHERE s.Chofer1 IS NOT NULL
                              UNION SELECT s.Chofer2 WHERE s.Chofer2 IS NOT NULL
                              UNION SELECT s.Azafata WHERE s.Azafata IS NOT NULL
                              UNION SELECT t.Legajo FROM ServiciosTramosPersonal t WHERE t.ServicioId = s.ServicioId))
           AS "PersonalCantidad::smallint"
  FROM Servicios s WHERE s.ServicioId = @ServicioId;
