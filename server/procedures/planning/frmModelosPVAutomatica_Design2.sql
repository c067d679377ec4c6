-- frmModelosPVAutomatica_Design2(@Empresa, @Servicio)
-- Design procedure of a model's automatic sale: how many days the company
-- lets the return's first service move; how many days the model's journey
-- lasts; and, when the model has settings stored, one row of them, with the
-- settings of its return model (its Vuelta) in the columns ending in V.
-- Dates come as 'dd/mm/yyyy', empty when there is none.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@M";
SELECT Recorrido AS "@Recorrido", trim(coalesce(Vuelta, '')) AS "@Vuelta" FROM Modelos WHERE Empresa = @E AND Modelo = @M;
SELECT coalesce((SELECT MaxDiasParaLaVuelta FROM PlanificacionOpciones WHERE Empresa = @E), 3)
           AS "MaxDiasParaLaVuelta::smallint";
SELECT CAST(round(coalesce((SELECT max(MinutosLlegada) FROM RecorridosHorarios WHERE Recorrido = @Recorrido), 0) / 1440.0, 4)
            AS REAL) AS "DiasQueDuraElServicioDeIDA::float";
SELECT CAST(v.PuestaAutomatica AS TEXT) AS "PuestaAutomatica::varchar(1)",
       v.AltaUsuario AS "AltaUsuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', v.AltaFecha), '') AS "AltaFecha::varchar(16)",
       coalesce(strftime('%d/%m/%Y', v.FechaProcesoDesde), '') AS "FechaProcesoDesde::varchar(10)",
       coalesce(strftime('%d/%m/%Y', v.FechaServicioDesde), '') AS "FechaServicioDesde::varchar(10)",
       coalesce(strftime('%d/%m/%Y', v.FechaServicioHasta), '') AS "FechaServicioHasta::varchar(10)",
       coalesce(strftime('%d/%m/%Y', v.FechaControlProceso), '') AS "FechaControlProceso::varchar(10)",
       coalesce(strftime('%d/%m/%Y', r.FechaProcesoDesde), '') AS "FechaProcesoDesdeV::varchar(10)",
       coalesce(strftime('%d/%m/%Y', r.FechaServicioDesde), '') AS "FechaServicioDesdeV::varchar(10)",
       coalesce(strftime('%d/%m/%Y', r.FechaServicioHasta), '') AS "FechaServicioHastaV::varchar(10)",
       coalesce(strftime('%d/%m/%Y', r.FechaControlProceso), '') AS "FechaControlProcesoV::varchar(10)"
  FROM ModelosPVAutomatica v
  LEFT JOIN ModelosPVAutomatica r ON r.Empresa = v.Empresa AND r.Modelo = @Vuelta
 WHERE v.Empresa = @E AND v.Modelo = @M;
