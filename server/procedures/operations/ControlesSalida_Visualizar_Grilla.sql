-- ControlesSalida_Visualizar_Grilla(@Empresa, @Cabecera, @Desde, @Hasta)
-- The wall board: a head office's departures of a time window with the
-- gatehouse's suggested time and the departure's state: "Despachada" once
-- the gatehouse confirmed it, "Lista" when the workshop, supplies and
-- cleaning checks it has are confirmed and its drivers' alcohol test is
-- recorded and negative, else what is still missing.
@include operations/_comun/ControlesSalida_Ventana.sql;
SELECT ServicioID, ServEmpresa, ServCodigo, ServFecha, ServOrigen, IntEmpresa, IntNro,
       trim(coalesce(strftime('%H:%M', PO_Fecha), '') || ' '
            || CASE WHEN PO_Conf = 1 THEN 'Despachada ' || coalesce(strftime('%H:%M', PO_FechaConf), '')
                    WHEN Falta = '' THEN 'Lista'
                    ELSE 'Falta: ' || replace(replace(trim(Falta), ' ', ', '), '_', ' ') END) AS "Portería"
  FROM (SELECT v.*, v.ServicioId AS ServicioID, v.Empresa AS ServEmpresa, v.Servicio AS ServCodigo,
               strftime('%d/%m/%Y %H:%M', v.Fecha) AS ServFecha, v.Origen AS ServOrigen,
               trim(CASE WHEN v.TA_Id <> 0 AND v.TA_Conf = 0 THEN 'Taller ' ELSE '' END
                    || CASE WHEN v.SU_Id <> 0 AND v.SU_Conf = 0 THEN 'Suministros ' ELSE '' END
                    || CASE WHEN v.LI_Id <> 0 AND v.LI_Conf = 0 THEN 'Limpieza ' ELSE '' END
                    || CASE WHEN v.Conductores = 0 THEN 'Conductores '
                            WHEN NOT EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia f
                                              WHERE f.ServicioId = v.ServicioId AND f.Anulado = 0 AND f.Controlado = 1)
                            THEN 'Alcoholemia '
                            WHEN EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia f
                                          WHERE f.ServicioId = v.ServicioId AND f.Anulado = 0 AND f.Controlado = 1
                                            AND (coalesce(f.Resultado1, 0) > 0 OR coalesce(f.Resultado2, 0) > 0))
                            THEN 'Alcoholemia_positiva ' ELSE '' END) AS Falta
          FROM ControlesSalida_Salidas v
         WHERE v.Cabecera = @CabeceraFiltro AND (@EmpresaFiltro = '' OR v.Empresa = @EmpresaFiltro)
           AND v.Fecha BETWEEN @DesdeFiltro AND @HastaFiltro) a
 ORDER BY Fecha, ServEmpresa, ServCodigo;
