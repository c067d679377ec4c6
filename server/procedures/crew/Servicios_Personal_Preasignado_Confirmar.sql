-- Servicios_Personal_Preasignado_Confirmar(@PreasignadoId, @Usuario)
-- Confirms an open crew pre-assignment: the person is put in the role on
-- the pre-assigned stages of the service (on the whole off-line trip), in
-- place of whoever held it there. It stays open, with the reason as its
-- message, when the person is no longer active, already holds another role
-- of the service, or is on another service at that time and the user may
-- not assign overlapping services. Answers its state, the state's
-- description and a message.
@include shell/_common/Usuario_Sesion.sql;
@include crew/_common/Preasignado_Leer.sql;
SELECT coalesce(@Motivo, (
    SELECT 'El legajo ' || @Leg || ' ya no es ' || CASE @Rol WHEN 'AZ' THEN 'una azafata activa' ELSE 'un conductor activo' END
           || ' de la empresa ' || @Emp
     WHERE NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @Leg AND Empresa = @Emp AND Activo = 'S'
                          AND Funcion = CASE @Rol WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END))) AS "@Motivo";
SELECT coalesce(@Motivo, (
    SELECT 'El legajo ' || @Leg || ' ya está asignado al servicio en otro rol'
     WHERE EXISTS (SELECT 1 FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol <> @Rol AND Empresa = @Emp AND Legajo = @Leg)
        OR EXISTS (SELECT 1 FROM Servicios s
                    WHERE s.ServicioId = @Id
                      AND ((@Rol <> 'C1' AND s.Chofer1 = @Leg AND coalesce(s.EmpresaChofer1, s.Empresa) = @Emp)
                           OR (@Rol <> 'C2' AND s.Chofer2 = @Leg AND coalesce(s.EmpresaChofer2, s.Empresa) = @Emp)
                           OR (@Rol <> 'AZ' AND s.Azafata = @Leg AND coalesce(s.EmpresaAzafata, s.Empresa) = @Emp))))) AS "@Motivo";
@include crew/_common/Tramos_Horario.sql;
SELECT coalesce(@Motivo, (
    SELECT 'El legajo ' || @Leg || ' está en el servicio ' || d.Servicio || ' del '
           || strftime('%d/%m/%Y %H:%M', d.SalidaServicio) || ' a esa hora'
      FROM PersonalServiciosDetalle d
     WHERE d.Legajo = @Leg AND d.EmpresaPersona = @Emp AND d.ServicioId <> @Id AND d.Fecha < @Lle AND d.Llegada > @Sal
       AND NOT EXISTS (SELECT 1 FROM Usuarios u JOIN PersonalPermisosAsignacion pp
                         ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Permiso = 'Solapado'
                        WHERE upper(u.Usuario) = @Usr)
     ORDER BY d.Fecha LIMIT 1)) AS "@Motivo";
SELECT 'Personal asignado al servicio' AS "@Hecho", @Id AS "@Servicio";
-- On the stages of a line service, then its crew columns from them; the
-- role of an off-line trip on the trip itself.
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, Orden, @Rol, @Emp, @Leg FROM ServiciosTramos
 WHERE @Motivo IS NULL AND @Desde IS NOT NULL AND ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta;
SELECT CASE WHEN @Motivo IS NULL AND @Desde IS NOT NULL THEN @Servicio ELSE 0 END AS "@Id";
@include crew/_common/Tripulacion_Actualizar.sql;
SELECT @Servicio AS "@Id";
UPDATE Servicios SET
    Chofer1 = CASE WHEN @Rol = 'C1' THEN @Leg ELSE Chofer1 END,
    EmpresaChofer1 = CASE WHEN @Rol = 'C1' THEN @Emp ELSE EmpresaChofer1 END,
    Chofer2 = CASE WHEN @Rol = 'C2' THEN @Leg ELSE Chofer2 END,
    EmpresaChofer2 = CASE WHEN @Rol = 'C2' THEN @Emp ELSE EmpresaChofer2 END,
    Azafata = CASE WHEN @Rol = 'AZ' THEN @Leg ELSE Azafata END,
    EmpresaAzafata = CASE WHEN @Rol = 'AZ' THEN @Emp ELSE EmpresaAzafata END
 WHERE @Motivo IS NULL AND @Desde IS NULL AND ServicioId = @Id;
UPDATE ServiciosPersonalPreasignado
   SET Estado = '01', ModificacionUsuario = @Usr, ModificacionFecha = getdate(), ModificacionMensaje = @Hecho
 WHERE PreasignadoId = @Pre AND Estado = '00' AND @Motivo IS NULL;
@include crew/_common/Preasignado_Respuesta.sql;
