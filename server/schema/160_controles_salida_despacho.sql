-- What each departure still lacks before the gatehouse may dispatch it: its
-- open workshop, supplies and cleaning checks (an area without a check does
-- not count), its drivers, and their alcohol test recorded on the form in
-- force with no result above the company's maximum (general parameter
-- CONT/ALCO, 0 when it is not set). Falta names them, "Taller, Limpieza,
-- Alcoholemia positiva", and is empty for a departure ready to leave. The
-- gatehouse list, its confirmation and the live viewer read it.
CREATE VIEW ControlesSalida_Faltantes AS
SELECT ServicioId, CASE WHEN Lista = '' THEN '' ELSE substr(Lista, 3) END AS Falta
  FROM (SELECT v.ServicioId,
               CASE WHEN v.TA_Id <> 0 AND v.TA_Conf = 0 THEN ', Taller' ELSE '' END
               || CASE WHEN v.SU_Id <> 0 AND v.SU_Conf = 0 THEN ', Suministros' ELSE '' END
               || CASE WHEN v.LI_Id <> 0 AND v.LI_Conf = 0 THEN ', Limpieza' ELSE '' END
               || CASE WHEN v.Conductores = 0 THEN ', Conductores'
                       WHEN NOT EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia f
                                         WHERE f.ServicioId = v.ServicioId AND f.Anulado = 0 AND f.Controlado = 1)
                       THEN ', Alcoholemia'
                       WHEN EXISTS (SELECT 1 FROM Servicios_ControlesdeSalida_Alcoholemia f
                                     WHERE f.ServicioId = v.ServicioId AND f.Anulado = 0 AND f.Controlado = 1
                                       AND (coalesce(f.Resultado1, 0) > l.Maximo OR coalesce(f.Resultado2, 0) > l.Maximo))
                       THEN ', Alcoholemia positiva'
                       ELSE '' END AS Lista
          FROM ControlesSalida_Salidas v
          JOIN (SELECT e.Empresa,
                       coalesce((SELECT p.ValorReal FROM ParametrosGeneralesTrafico p
                                  WHERE p.Empresa = e.Empresa AND p.Categoria = 'CONT' AND p.Parametro = 'ALCO'), 0) AS Maximo
                  FROM Empresas e) l ON l.Empresa = v.Empresa) a;
