-- The switches of staff member @LegajoUsuario of company @EmpresaUsuario in
-- the guard-shift windows, as variables @P<switch> (0 without a row).
SELECT coalesce(max(CambiarOfiTrafico), 0) AS "@PCambiarOfiTrafico", coalesce(max(Modificar), 0) AS "@PModificar",
       coalesce(max(Consultar), 0) AS "@PConsultar", coalesce(max(Asistencia), 0) AS "@PAsistencia",
       coalesce(max(AsistenciasDiferidas), 0) AS "@PAsistenciasDiferidas", coalesce(max(Cierre), 0) AS "@PCierre",
       coalesce(max(GenerarGuardias), 0) AS "@PGenerarGuardias", coalesce(max(AsignaReintegros), 0) AS "@PAsignaReintegros",
       coalesce(max(ConsultarReintegros), 0) AS "@PConsultarReintegros"
  FROM Guardias_Permisos
 WHERE Empresa = codigo(@EmpresaUsuario) AND Legajo = CAST(trim(coalesce(@LegajoUsuario, '')) AS INT);
