-- Adds to the session's table PreasignacionesReemplazadas the open
-- pre-assignments that pre-assigning person @Leg of company @Emp (nobody
-- when NULL) in role @Rol on stages @Desde to @Hasta of service @Dia (the
-- whole trip when @FueraLinea) replaces: those of the role that the new
-- one covers in part or whole. Propia marks the person's own. The table is
-- made and emptied by PreasignacionesReemplazadasTmp.sql.
INSERT OR IGNORE INTO PreasignacionesReemplazadas (PreasignadoId, Propia)
SELECT PreasignadoId, CASE WHEN Legajo = @Leg AND Empresa = @Emp THEN 1 ELSE 0 END
  FROM ServiciosPersonalPreasignado
 WHERE @Leg IS NOT NULL AND ServicioId = @Dia AND Rol = @Rol AND Estado = '00'
   AND (@FueraLinea = 1 OR OrdenDesde IS NULL OR (OrdenDesde <= @Hasta AND OrdenHasta >= @Desde));
