-- frmModelosAsignacionViandas_Design(@Empresa, @Legajo)
-- Design of the meal types dialog of a service model.
@include planning/_common/Viandas_Design.sql;
