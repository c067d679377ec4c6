-- frmServiciosAsignacionViandas_Design(@Empresa, @Legajo)
-- Design of the meal types dialog of a dated service.
@include planning/_common/Viandas_Design.sql;
