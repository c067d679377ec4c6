-- frmConceptosTipos_Design(@Empresa, @Legajo)
-- The company combo of the concept-type list, then its two switches: editing
-- the types and copying them between companies, both by the right over the
-- concept types.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", 'cboEmpresa' AS "@Combo",
       'Tipos de Conceptos' AS "@Derecho";
@include staffpay/_common/EmpresasConceptos.sql;
SELECT 'FinAsignar' AS NombreControl;
@include staffpay/_common/DerechoConceptosLegajo.sql;
SELECT @Permitido AS "PermiteEditarTiposConceptos::int";
SELECT @Permitido AS "PermiteCopiaDeConceptos::int";
