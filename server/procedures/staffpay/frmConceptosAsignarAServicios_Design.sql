-- frmConceptosAsignarAServicios_Design(@Empresa, @Codigo, @Fecha, @Usuario)
-- The dated service (its id) and the id of the session's user; then the
-- crew by role (first driver, second driver, attendant: name and staff id);
-- then whether the values of a template's concepts may be changed on a
-- service, by the right over the templates.
@include shell/_common/SesionUsuario.sql;
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Codigo, ''))
           AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))) AS "@SId",
       coalesce((SELECT Usuario FROM SesionUsuario), upper(trim(coalesce(@Usuario, '')))) AS "@U";
SELECT @SId AS "ServicioId::int", (SELECT rowid FROM Usuarios WHERE Usuario = @U) AS "UsuarioId::int";
SELECT p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(90)", p.Legajo AS "PersonalId::int"
  FROM Servicios s JOIN Personal p ON p.Legajo = s.Chofer1 WHERE s.ServicioId = @SId;
SELECT p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(90)", p.Legajo AS "PersonalId::int"
  FROM Servicios s JOIN Personal p ON p.Legajo = s.Chofer2 WHERE s.ServicioId = @SId;
SELECT p.Apellido || ', ' || p.Nombres AS "Nombre::varchar(90)", p.Legajo AS "PersonalId::int"
  FROM Servicios s JOIN Personal p ON p.Legajo = s.Azafata WHERE s.ServicioId = @SId;
SELECT (SELECT Empresa FROM Usuarios WHERE Usuario = @U) AS "@EmpresaUsuario",
       (SELECT Legajo FROM Usuarios WHERE Usuario = @U) AS "@LegajoUsuario", 'Plantillas de Conceptos' AS "@Derecho";
@include staffpay/_common/DerechoConceptosLegajo.sql;
SELECT @Permitido AS "PermiteModificarConceptosPlantilla::int";
