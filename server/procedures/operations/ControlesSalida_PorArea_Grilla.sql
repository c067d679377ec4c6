-- ControlesSalida_PorArea_Grilla(@Empresa, @Cabecera, @Desde, @Hasta, @Area, @MostrarConfirmados)
-- The departures of a time window with the suggested time and confirmation
-- of one area (confirmed ones only when asked), whether drivers are
-- assigned, and as colours the state of the workshop (T), cleaning (L) and
-- supplies (S): green confirmed, red pending, grey without a check; for
-- the gatehouse, what the departure still lacks to be dispatched (Falta,
-- ControlesSalida_Faltantes).
@include operations/_common/ControlesSalida_Ventana.sql;
SELECT ServicioID, ServEmpresa, ServCodigo, ServFecha, ServOrigen, IntEmpresa, IntNro,
       coalesce(strftime('%d/%m/%Y %H:%M', FechaArea), '') AS Fecha, Conf,
       coalesce(strftime('%d/%m/%Y %H:%M', FechaConfArea), '') AS FechaConf, Usuario, ID, TieneConductores,
       CASE WHEN TA_Id = 0 THEN 12632256 WHEN TA_Conf = 1 THEN 8454016 ELSE 8421631 END AS T,
       CASE WHEN LI_Id = 0 THEN 12632256 WHEN LI_Conf = 1 THEN 8454016 ELSE 8421631 END AS L,
       CASE WHEN SU_Id = 0 THEN 12632256 WHEN SU_Conf = 1 THEN 8454016 ELSE 8421631 END AS S,
       CASE WHEN @Area = 'PO' THEN Falta ELSE '' END AS Falta
  FROM (SELECT v.*, v.ServicioId AS ServicioID, v.Empresa AS ServEmpresa, v.Servicio AS ServCodigo,
               strftime('%d/%m/%Y %H:%M', v.Fecha) AS ServFecha, v.Origen AS ServOrigen, v.Conductores AS TieneConductores,
               f.Falta,
               CASE @Area WHEN 'TA' THEN v.TA_Fecha WHEN 'SU' THEN v.SU_Fecha WHEN 'LI' THEN v.LI_Fecha ELSE v.PO_Fecha END AS FechaArea,
               CASE @Area WHEN 'TA' THEN v.TA_Conf WHEN 'SU' THEN v.SU_Conf WHEN 'LI' THEN v.LI_Conf ELSE v.PO_Conf END AS Conf,
               CASE @Area WHEN 'TA' THEN v.TA_FechaConf WHEN 'SU' THEN v.SU_FechaConf WHEN 'LI' THEN v.LI_FechaConf
                          ELSE v.PO_FechaConf END AS FechaConfArea,
               CASE @Area WHEN 'TA' THEN v.TA_Usuario WHEN 'SU' THEN v.SU_Usuario WHEN 'LI' THEN v.LI_Usuario
                          ELSE v.PO_Usuario END AS Usuario,
               CASE @Area WHEN 'TA' THEN v.TA_Id WHEN 'SU' THEN v.SU_Id WHEN 'LI' THEN v.LI_Id ELSE v.PO_Id END AS ID
          FROM ControlesSalida_Salidas v
          JOIN ControlesSalida_Faltantes f ON f.ServicioId = v.ServicioId
         WHERE v.Cabecera = @CabeceraFiltro AND (@EmpresaFiltro = '' OR v.Empresa = @EmpresaFiltro)
           AND v.Fecha BETWEEN @DesdeFiltro AND @HastaFiltro) a
 WHERE CAST(coalesce(@MostrarConfirmados, 0) AS INT) = 1 OR Conf = 0
 ORDER BY FechaArea IS NULL, FechaArea, a.Fecha, ServEmpresa, ServCodigo;
