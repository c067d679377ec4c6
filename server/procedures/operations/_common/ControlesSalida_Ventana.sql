-- Reads @Empresa, @Cabecera (combo texts: their codes count), @Desde and
-- @Hasta. Sets @EmpresaFiltro ('' for all companies), @CabeceraFiltro and
-- @DesdeFiltro, @HastaFiltro (ISO) for the departures of a time window.
SELECT codigo(@Empresa) AS "@EmpresaFiltro", codigo(@Cabecera) AS "@CabeceraFiltro",
       fecha(@Desde) AS "@DesdeFiltro", fecha(@Hasta) AS "@HastaFiltro";
