-- Servicios_Tramos_Personal_Preasignar_Gri(@EmpresaServicio, @Servicio, @Fecha)
-- The stages of a dated service with the crew pre-assigned to each.
@include crew/_common/Servicio_Fechado.sql;
@include crew/_common/Tramos_Preasignados.sql;
