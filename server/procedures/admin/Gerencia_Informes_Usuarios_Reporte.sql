-- Gerencia_Informes_Usuarios_Reporte(@Empresa, @Agrupacion)
-- The company's open sessions of the systems' users, one row each, ordered
-- by system ("S") or by user ("U") for the printed report. Needs the right over the active users report.
@include shell/_common/Usuario_Sesion.sql;
@include admin/_common/DerechoUsuariosActivos.sql;
SELECT codigo(@Empresa) AS "@E", CASE WHEN upper(trim(coalesce(@Agrupacion, ''))) = 'U' THEN 'U' ELSE 'S' END AS "@G";
SELECT CASE WHEN @G = 'S' THEN s.Sistema ELSE s.Usuario || ' - ' || s.Nombre END AS Grupo,
       CASE WHEN @G = 'S' THEN s.Usuario || ' - ' || s.Nombre ELSE s.Sistema END AS Detalle,
       s.PC, s.Agencia || ' ' || coalesce(a.Nombre, '') AS Agencia, s.Version,
       strftime('%d/%m/%Y %H:%M', s.Inicio) AS Inicio
  FROM ZolmSesionesUsuarios s LEFT JOIN Agencias a ON a.Agencia = s.Agencia
 WHERE s.Empresa = @E AND s.Activa = 'S'
 ORDER BY Grupo COLLATE ES_CI_AS, Detalle COLLATE ES_CI_AS;
