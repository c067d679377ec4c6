-- ControlesSalida_Alcoholemia_Grilla(@Empresa, @Cabecera, @Desde, @Hasta)
-- The alcohol-test forms in force of a head office's departures in a time
-- window, with both drivers and their results.
@include operations/_common/ControlesSalida_Ventana.sql;
SELECT f.AlcoholemiaId AS FormularioID, coalesce(f.Conductor1, 0) AS Conductor1ID, coalesce(f.Conductor2, 0) AS Conductor2ID,
       v.ServicioId AS ServicioID, v.Empresa AS ServEmpresa, v.Servicio AS ServCodigo,
       strftime('%d/%m/%Y %H:%M', v.Fecha) AS ServFecha, v.Origen AS ServOrigen, v.Destino AS ServDestino,
       v.IntEmpresa, v.IntNro,
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = f.Conductor1), '') AS Conductor1,
       CASE WHEN f.Resultado1 IS NULL THEN '' ELSE printf('%.2f', f.Resultado1) END AS Resultado1,
       coalesce((SELECT p.Apellido || ', ' || p.Nombres FROM Personal p WHERE p.Legajo = f.Conductor2), '') AS Conductor2,
       CASE WHEN f.Resultado2 IS NULL THEN '' ELSE printf('%.2f', f.Resultado2) END AS Resultado2,
       f.Controlado
  FROM Servicios_ControlesdeSalida_Alcoholemia f
  JOIN ControlesSalida_Salidas v ON v.ServicioId = f.ServicioId
 WHERE f.Anulado = 0 AND v.Cabecera = @CabeceraFiltro AND (@EmpresaFiltro = '' OR v.Empresa = @EmpresaFiltro)
   AND v.Fecha BETWEEN @DesdeFiltro AND @HastaFiltro
 ORDER BY v.Fecha, v.Empresa, v.Servicio;
