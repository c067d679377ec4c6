-- The session's temporary table EmbarcadosButacasTmp, made at its first use,
-- filled with the seats of service @ServicioId (company @EmpresaServicio, seat
-- map @Plano, quality @CalidadServicio) and the quality each sells: the
-- service's own exception, else the seat map's class, else the service's.
CREATE TEMP TABLE IF NOT EXISTS EmbarcadosButacasTmp (Butaca INTEGER PRIMARY KEY, Calidad TEXT NOT NULL);
DELETE FROM EmbarcadosButacasTmp;
INSERT OR IGNORE INTO EmbarcadosButacasTmp (Butaca, Calidad)
SELECT CAST(b.Texto AS INT),
       coalesce((SELECT cs.Calidad FROM ServiciosButacasCalidades x
                   JOIN Calidades c ON c.Calidad = x.Calidad
                   JOIN CalidadesServicios cs ON cs.Empresa = @EmpresaServicio AND cs.Descripcion = c.Descripcion
                  WHERE x.ServicioId = @ServicioId AND x.Butaca = CAST(b.Texto AS INT)),
                (SELECT cs.Calidad FROM Calidades c
                   JOIN CalidadesServicios cs ON cs.Empresa = @EmpresaServicio AND cs.Descripcion = c.Descripcion
                  WHERE c.Calidad = b.Calidad),
                @CalidadServicio, '')
  FROM DistribucionesButacas b
 WHERE b.Empresa = @EmpresaServicio AND b.Distribucion = @Plano AND b.Color = 16777088
   AND CAST(b.Texto AS INT) > 0;
