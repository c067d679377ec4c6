-- Personal_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta)
-- The staff diagram and its day states, read again after a change.
SELECT NULL AS "@LegajoDesde", NULL AS "@LegajoHasta", NULL AS "@ApellidoDesde", NULL AS "@ApellidoHasta", 'P' AS "@OrdenListado";
@include crew/_common/Diagrama_Personal.sql;
