-- Servicios_Personal_Asignar_FL(@EmpresaServicio, @Servicio, @Fecha, @Legajo, @Empresa, @Tipo)
-- Puts a person into one seat (CH1, CH2, AZA) of an off-line trip (the
-- departure is a date alone: the trip's first that day). Returns 0 when
-- done, else the code of Asiento_Validar.sql.
@include crew/_common/Servicio_FueraLinea.sql;
@include crew/_common/Asiento_Validar.sql;
UPDATE Servicios SET
    Chofer1 = CASE WHEN @Rol = 'C1' THEN @Leg ELSE Chofer1 END,
    EmpresaChofer1 = CASE WHEN @Rol = 'C1' THEN @Emp ELSE EmpresaChofer1 END,
    Chofer2 = CASE WHEN @Rol = 'C2' THEN @Leg ELSE Chofer2 END,
    EmpresaChofer2 = CASE WHEN @Rol = 'C2' THEN @Emp ELSE EmpresaChofer2 END,
    Azafata = CASE WHEN @Rol = 'AZ' THEN @Leg ELSE Azafata END,
    EmpresaAzafata = CASE WHEN @Rol = 'AZ' THEN @Emp ELSE EmpresaAzafata END
 WHERE ServicioId = @Id;
SELECT 0 AS "@return";
