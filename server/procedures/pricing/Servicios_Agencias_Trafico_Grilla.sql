-- Servicios_Agencias_Trafico_Grilla(@Empresa, @Servicio, @Fecha, @EmpresaUsuario, @Legajo)
-- The traffic offices of a dated service's company, those the service is
-- assigned to marked "1" and its own office "2".
@include pricing/_common/Servicio_Clave.sql;
SELECT coalesce(@EmpresaServicio, codigo(@Empresa)) AS "@GrillaEmpresa", @ServicioId AS "@GrillaServicioId",
       NULL AS "@GrillaModelo", (SELECT AgenciaTrafico FROM Servicios WHERE ServicioId = @ServicioId) AS "@Propia";
@include pricing/_common/AgenciasTrafico_Grilla.sql;
