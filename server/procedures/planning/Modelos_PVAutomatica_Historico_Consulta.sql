-- Modelos_PVAutomatica_Historico_Consulta(@Empresa, @Servicio)
-- The stored versions of a model's automatic sale settings, newest first:
-- "1" in the first column when the sale was on (the dates then apply), the
-- dates, and who stored them and when.
SELECT CAST(h.PuestaAutomatica AS TEXT) AS "Hab.::varchar(1)",
       coalesce(strftime('%d/%m/%Y', h.FechaProcesoDesde), '') AS "Comienzo Proceso::varchar(10)",
       coalesce(strftime('%d/%m/%Y', h.FechaServicioDesde), '') AS "Comienzo Servicio::varchar(10)",
       coalesce(strftime('%d/%m/%Y', h.FechaServicioHasta), '') AS "Fin Servicio::varchar(10)",
       coalesce(strftime('%d/%m/%Y', h.FechaControlProceso), '') AS "Ultima Fecha Procesada::varchar(10)",
       h.Usuario AS "Usuario::varchar(20)",
       strftime('%d/%m/%Y %H:%M', h.Fecha) AS "Fecha::varchar(16)"
  FROM ModelosPVAutomaticaHistorico h
 WHERE h.Empresa = codigo(@Empresa) AND h.Modelo = trim(coalesce(@Servicio, ''))
 ORDER BY h.HistoricoId DESC;
