-- Tr_Ser_Asi_Cho(@EmpresaServicio, @Servicio, @Fecha, @Legajo, @Empresa, @Tipo)
-- Puts a person into one seat (CH1, CH2, AZA) of a dated line service, on
-- every stage of its journey in place of whoever held it. Returns 0 when
-- done, else the code of Asiento_Validar.sql.
@include crew/_common/Servicio_Fechado.sql;
@include crew/_common/Asiento_Validar.sql;
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, Orden, @Rol, @Emp, @Leg FROM ServiciosTramos WHERE ServicioId = @Id;
@include crew/_common/Tripulacion_Actualizar.sql;
SELECT 0 AS "@return";
