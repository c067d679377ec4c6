-- Servicios_HorariosSugeridos_Reporte(@Empresa, @Cabecera, @Desde, @Hasta)
-- The suggested times of a head office's departures in a time window, by
-- company; the company and head office come as their first characters.
SELECT v.Empresa, e.Nombre AS EmpresaNombre, v.Servicio, strftime('%d/%m/%Y %H:%M', v.Fecha) AS Salida, v.Origen,
       trim(v.IntEmpresa || ' ' || v.IntNro) AS Unidad,
       coalesce(strftime('%d/%m %H:%M', v.TA_Fecha), '') || CASE WHEN v.TA_Conf = 1 THEN ' (C)' ELSE '' END AS Taller,
       coalesce(strftime('%d/%m %H:%M', v.SU_Fecha), '') || CASE WHEN v.SU_Conf = 1 THEN ' (C)' ELSE '' END AS Suministros,
       coalesce(strftime('%d/%m %H:%M', v.LI_Fecha), '') || CASE WHEN v.LI_Conf = 1 THEN ' (C)' ELSE '' END AS Limpieza,
       coalesce(strftime('%d/%m %H:%M', v.PO_Fecha), '') || CASE WHEN v.PO_Conf = 1 THEN ' (C)' ELSE '' END AS Porteria
  FROM ControlesSalida_Salidas v
  JOIN Empresas e ON e.Empresa = v.Empresa
 WHERE v.Cabecera LIKE trim(coalesce(@Cabecera, '')) || '%'
   AND (trim(coalesce(@Empresa, '')) = '' OR v.Empresa LIKE trim(@Empresa) || '%')
   AND v.Fecha BETWEEN fecha(@Desde) AND fecha(@Hasta)
 ORDER BY v.Empresa, v.Fecha, v.Servicio;
