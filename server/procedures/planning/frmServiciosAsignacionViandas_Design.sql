-- frmServiciosAsignacionViandas_Design(@Empresa, @Legajo)
-- Design of the meal types dialog of a dated service.
@include planning/_comun/Viandas_Design.sql;
