-- ControlesSalida_Visualizar_Grilla(@Empresa, @Cabecera, @Desde, @Hasta)
-- The wall board: a head office's departures of a time window with the
-- gatehouse's suggested time and the departure's state: "Despachada" once
-- the gatehouse confirmed it, "Lista" when nothing is missing for the
-- gatehouse (ControlesSalida_Faltantes, the same limits its confirmation
-- holds to), else "Falta: " and what is still missing.
@include operations/_common/ControlesSalida_Ventana.sql;
SELECT ServicioID, ServEmpresa, ServCodigo, ServFecha, ServOrigen, IntEmpresa, IntNro,
       trim(coalesce(strftime('%H:%M', PO_Fecha), '') || ' '
            || CASE WHEN PO_Conf = 1 THEN 'Despachada ' || coalesce(strftime('%H:%M', PO_FechaConf), '')
                    WHEN Falta = '' THEN 'Lista'
                    ELSE 'Falta: ' || Falta END) AS "Portería"
  FROM (SELECT v.*, v.ServicioId AS ServicioID, v.Empresa AS ServEmpresa, v.Servicio AS ServCodigo,
               strftime('%d/%m/%Y %H:%M', v.Fecha) AS ServFecha, v.Origen AS ServOrigen, f.Falta
          FROM ControlesSalida_Salidas v
          JOIN ControlesSalida_Faltantes f ON f.ServicioId = v.ServicioId
         WHERE v.Cabecera = @CabeceraFiltro AND (@EmpresaFiltro = '' OR v.Empresa = @EmpresaFiltro)
           AND v.Fecha BETWEEN @DesdeFiltro AND @HastaFiltro) a
 ORDER BY Fecha, ServEmpresa, ServCodigo;
