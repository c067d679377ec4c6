-- ControlesSalida_General_Grilla(@Empresa, @Cabecera, @Desde, @Hasta)
-- The departures a head office checks in a time window, with the suggested
-- time, confirmation, time and user of each of the four areas.
@include operations/_common/ControlesSalida_Ventana.sql;
SELECT v.ServicioId AS ServicioID, v.Empresa AS ServEmpresa, v.Servicio AS ServCodigo,
       strftime('%d/%m/%Y %H:%M', v.Fecha) AS ServFecha, v.Origen AS ServOrigen, v.IntEmpresa, v.IntNro,
       coalesce(strftime('%d/%m/%Y %H:%M', v.TA_Fecha), '') AS Taller, v.TA_Conf AS ConfTA,
       coalesce(strftime('%d/%m/%Y %H:%M', v.TA_FechaConf), '') AS FechaConfTA, v.TA_Usuario AS UsuarioTA,
       coalesce(strftime('%d/%m/%Y %H:%M', v.SU_Fecha), '') AS Suministros, v.SU_Conf AS ConfSU,
       coalesce(strftime('%d/%m/%Y %H:%M', v.SU_FechaConf), '') AS FechaConfSU, v.SU_Usuario AS UsuarioSU,
       coalesce(strftime('%d/%m/%Y %H:%M', v.LI_Fecha), '') AS Limpieza, v.LI_Conf AS ConfLI,
       coalesce(strftime('%d/%m/%Y %H:%M', v.LI_FechaConf), '') AS FechaConfLI, v.LI_Usuario AS UsuarioLI,
       coalesce(strftime('%d/%m/%Y %H:%M', v.PO_Fecha), '') AS Porteria, v.PO_Conf AS ConfPO,
       coalesce(strftime('%d/%m/%Y %H:%M', v.PO_FechaConf), '') AS FechaConfPO, v.PO_Usuario AS UsuarioPO,
       v.TA_Id AS TallerID, v.SU_Id AS SuministrosID, v.LI_Id AS LimpiezaID, v.PO_Id AS PorteriaID
  FROM ControlesSalida_Salidas v
 WHERE v.Cabecera = @CabeceraFiltro AND (@EmpresaFiltro = '' OR v.Empresa = @EmpresaFiltro)
   AND v.Fecha BETWEEN @DesdeFiltro AND @HastaFiltro
 ORDER BY v.Fecha, v.Empresa, v.Servicio;
