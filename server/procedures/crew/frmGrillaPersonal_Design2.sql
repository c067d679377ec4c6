-- frmGrillaPersonal_Design2(@Empresa, @FechaDesde, @FechaHasta)
-- What the staff diagram opens with: the description of the default day
-- state (EstadoPorDefecto), then the diagram and its day states.
SELECT coalesce((SELECT Descripcion FROM PersonalEstados WHERE PorDefecto = 1 ORDER BY Estado LIMIT 1), '')
           AS "EstadoPorDefecto::varchar(30)";
SELECT NULL AS "@LegajoDesde", NULL AS "@LegajoHasta", NULL AS "@ApellidoDesde", NULL AS "@ApellidoHasta", 'P' AS "@OrdenListado";
@include crew/_common/Diagrama_Personal.sql;
