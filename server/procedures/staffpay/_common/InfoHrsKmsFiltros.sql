-- The report filters as the report control sends them: company code @Empresa,
-- "dd/mm/yyyy hh:nn" dates @Desde and @Hasta, person kind and person. Sets
-- @E, @FD, @FH, @TP and @P, and fills the report table.
SELECT codigo(@Empresa) AS "@E",
       substr(@Desde, 7, 4) || '-' || substr(@Desde, 4, 2) || '-' || substr(@Desde, 1, 2) || ' ' || substr(@Desde, 12, 5) || ':00' AS "@FD",
       substr(@Hasta, 7, 4) || '-' || substr(@Hasta, 4, 2) || '-' || substr(@Hasta, 1, 2) || ' ' || substr(@Hasta, 12, 5) || ':59' AS "@FH",
       upper(trim(coalesce(@TipoPersona, ''))) AS "@TP", @Persona AS "@P";
@include staffpay/_common/InfoHrsKmsCargar.sql;
