-- The pre-assignments of the services of company @Empresa (a code or a
-- combo text) leaving from @Desde to @Hasta, as the administration lists
-- them: of service code @Servicio (empty: every one), of the services of
-- traffic agency @Agencia (a combo text; NULL: every agency; an agency
-- stands for the offices it heads too) and in state @Estado (a combo
-- text; empty or "<Todos>": every state). Departure first.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@Desde) AS "@Ini", fecha(@Hasta) AS "@Fin",
       codigo(@Estado) AS "@Est", CASE WHEN @Agencia IS NULL THEN NULL ELSE codigo(@Agencia) END AS "@Ag";
SELECT p.EmpresaServicio AS "Empresa::char(3)", p.Servicio AS "Servicio::char(4)",
       strftime('%d/%m/%Y %H:%M', p.Fecha) AS "Fecha::varchar(16)", p.Categoria AS "Categoria::varchar(20)",
       coalesce(p.ParadaDesde, '') AS "ParadaDesde::varchar(50)", coalesce(p.ParadaHasta, '') AS "ParadaHasta::varchar(50)",
       p.Legajo AS "Legajo::int", p.Nombre AS "Nombre::varchar(80)", p.Estado AS "Estado::char(2)",
       e.Descripcion AS "EstadoDescripcion::varchar(30)", p.ServicioId AS "ServicioId::int",
       p.PreasignadoId AS "Servicios_Personal_PreasignadoId::int", p.AltaUsuario AS "AltaUsuario::varchar(20)",
       strftime('%d/%m/%Y %H:%M', p.AltaFecha) AS "AltaFecha::varchar(16)",
       p.ModificacionUsuario AS "ModificacionUsuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', p.ModificacionFecha), '') AS "ModificacionFecha::varchar(16)",
       p.ModificacionMensaje AS "ModificacionMensaje::varchar(200)"
  FROM PreasignacionesPersonal p
  JOIN ServiciosPersonalPreasignadoEstados e ON e.Estado = p.Estado
  LEFT JOIN Agencias a ON a.Agencia = p.AgenciaTrafico
 WHERE p.EmpresaServicio = @E AND (@S = '' OR p.Servicio = @S) AND p.Fecha BETWEEN @Ini AND @Fin
   AND (@Est IN ('', '<Todos>') OR p.Estado = @Est)
   AND (@Ag IS NULL OR p.AgenciaTrafico = @Ag OR a.AgenciaCabecera = @Ag)
 ORDER BY p.Fecha, p.Servicio, p.Rol, p.PreasignadoId;
