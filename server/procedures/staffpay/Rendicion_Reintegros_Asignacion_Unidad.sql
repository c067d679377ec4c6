-- Rendicion_Reintegros_Asignacion_Unidad(@ReintegroId, @ServicioId, @EmpresaInt, @Chasis)
-- Puts a bus on a service a voucher covers.
SELECT 'El servicio no pertenece al reintegro' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros r
                     JOIN PersonalReintegrosItems i ON i.Empresa = r.Empresa AND i.Numero = r.Numero
                     JOIN Servicios s ON s.Empresa = i.EmpresaServicio AND s.Servicio = i.Servicio AND s.Fecha = i.FechaServicio
                    WHERE r.Empresa || '-' || r.Numero = trim(@ReintegroId) AND s.ServicioId = CAST(@ServicioId AS INT));
SELECT 'El interno no existe' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Internos WHERE Empresa = codigo(@EmpresaInt) AND Chasis = trim(@Chasis));
UPDATE Servicios
   SET EmpresaInterno = codigo(@EmpresaInt),
       Interno = (SELECT Interno FROM Internos WHERE Empresa = codigo(@EmpresaInt) AND Chasis = trim(@Chasis))
 WHERE ServicioId = CAST(@ServicioId AS INT);
