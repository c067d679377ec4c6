-- Fills the per-person report table for company @E between @FD and @FH (ISO
-- dates), person kind @TP ('CO' drivers, 'AZ' attendants, 'UN' buses) and
-- person @P (the file number, the bus's chassis, or blank: every one).
-- Sets nothing.
@include staffpay/_common/InfoHrsKmsTmp.sql;
DELETE FROM Servicios_Info_HrsKms_Tmp;
INSERT INTO Servicios_Info_HrsKms_Tmp
SELECT CAST(ps.Legajo AS TEXT), p.Apellido || ', ' || p.Nombres, s.ServicioId, s.Servicio, s.Fecha,
       -- By sections: on some of the service's stages, not on all of them.
       coalesce((SELECT count(DISTINCT t.Orden) FROM ServiciosTramosPersonal t WHERE t.ServicioId = s.ServicioId AND t.Legajo = ps.Legajo)
                BETWEEN 1 AND (SELECT count(*) FROM ServiciosTramos st WHERE st.ServicioId = s.ServicioId) - 1, 0),
       round(ps.Kms, 2), s.KmsPactados, round((julianday(ps.Llegada) - julianday(ps.Fecha)) * 24, 2), s.HorasPactadas,
       coalesce((SELECT sum(c.ValorKms * s.KmsPactados + c.ValorHs * s.HorasPactadas) FROM Conceptos_Servicios_Personal c
                  WHERE c.ServicioId = s.ServicioId AND c.Legajo = ps.Legajo), 0)
  FROM PersonalServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId JOIN Personal p ON p.Legajo = ps.Legajo
 WHERE @TP IN ('CO', 'AZ') AND s.Empresa = @E AND s.Estado <> 'SE' AND s.Fecha BETWEEN @FD AND @FH
   AND p.Funcion = CASE @TP WHEN 'CO' THEN 'Conductor' ELSE 'Auxiliar' END
   AND (trim(coalesce(@P, '')) = '' OR CAST(ps.Legajo AS TEXT) = trim(@P));
INSERT INTO Servicios_Info_HrsKms_Tmp
SELECT i.Chasis, i.Interno || coalesce(' (' || nullif(trim(i.Patente), '') || ')', ''), s.ServicioId, s.Servicio, s.Fecha, 0,
       s.KmsPactados, s.KmsPactados, round((julianday(coalesce(s.Llegada, s.Fecha)) - julianday(s.Fecha)) * 24, 2),
       s.HorasPactadas, 0
  FROM Servicios s JOIN Internos i ON i.Empresa = coalesce(s.EmpresaInterno, s.Empresa) AND i.Interno = s.Interno
 WHERE @TP = 'UN' AND s.Empresa = @E AND s.Estado <> 'SE' AND s.Fecha BETWEEN @FD AND @FH
   AND (trim(coalesce(@P, '')) = '' OR i.Chasis = trim(@P));
