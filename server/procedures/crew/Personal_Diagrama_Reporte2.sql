-- Personal_Diagrama_Reporte2(@Empresa, @FechaDesde, @FechaHasta, @LegajoDesde, @LegajoHasta, @ApellidoDesde, @ApellidoHasta, @Orden)
-- The staff diagram report: each person of the range of file numbers or of
-- surnames ("NULL": no bound) with the services worked, in the order asked
-- ("A" surname, "L" file number, "P" pair; empty: surname).
SELECT coalesce(@Orden, '') AS "@OrdenListado";
@include crew/_common/Diagrama_Personal.sql;
