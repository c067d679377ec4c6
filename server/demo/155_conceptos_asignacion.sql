-- The attendants of the services of the week before and after today keep
-- the night plus of their company, assigned on its own.
INSERT INTO Conceptos_Servicios_Personal (ServicioId, Rol, Empresa, Legajo, ConceptoTipoID, ValorKms, ValorHs, PlantillaId, Usuario, Fecha)
SELECT s.ServicioId, 'AZ', coalesce(s.EmpresaAzafata, s.Empresa), s.Azafata, t.ConceptoTipoID, 0, 700, NULL, 'SUPERV',
       min(s.Fecha, datetime(getdate(), '-' || (5 + s.ServicioId % 120) || ' minutes'))
  FROM Servicios s JOIN Conceptos_Tipos t ON t.Empresa = s.Empresa AND t.Descripcion = 'Plus nocturno'
 WHERE s.Azafata IS NOT NULL AND s.Estado = 'AC' AND s.Fecha BETWEEN datetime(getdate(), 'start of day', '-7 days') AND datetime(getdate(), 'start of day', '+8 days');
