-- frmConceptosAsignacionRapidaServ_Design(@Empresa, @Legajo)
-- The two company combos of the quick assignment (the driver's and the
-- services'), the switch that lets the values of a template's concepts be
-- changed (the right over the templates), and a new batch number that keys
-- this window's staged rows in the session's own temporary tables.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", 'cboEmpresaLegajo' AS "@Combo",
       'Plantillas de Conceptos' AS "@Derecho";
@include staffpay/_common/EmpresasConceptos.sql;
SELECT 'cboEmpresa' AS "@Combo";
@include staffpay/_common/EmpresasConceptos.sql;
SELECT 'FinAsignar' AS NombreControl;
@include staffpay/_common/DerechoConceptosLegajo.sql;
SELECT @Permitido AS "PermiteModificarConceptosPlantilla::int";
@include staffpay/_common/AsignacionRapidaTmp.sql;
INSERT INTO AsignacionRapida_Lotes (Fecha) VALUES (getdate());
SELECT last_insert_rowid() AS "IdTemporales::int";
