-- frmConceptosPlantillas_Design(@Empresa, @Legajo)
-- The company combo of the template list, then its switch: editing the
-- templates, by the right over the concept templates.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", 'cboEmpresa' AS "@Combo",
       'Plantillas de Conceptos' AS "@Derecho";
@include staffpay/_common/EmpresasConceptos.sql;
SELECT 'FinAsignar' AS NombreControl;
@include staffpay/_common/DerechoConceptosLegajo.sql;
SELECT @Permitido AS "PermiteEditarPlantillasConceptos::int";
