-- The services other than @Id on which person @LegX (of company @EmpX;
-- any company when it is empty) is at a time that overlaps @Sal to @Lle:
-- the service, then its two drivers and its auxiliary (file number, " - "
-- and name), then its departure, arrival and company.
SELECT d.Servicio AS "Servicio::char(4)", d.Conductor1 AS "Conductor 1::varchar(80)",
       d.Conductor2 AS "Conductor 2::varchar(80)", d.Azafata AS "Azafata::varchar(80)",
       strftime('%d/%m/%Y %H:%M', d.SalidaServicio) AS "Salida::varchar(16)",
       strftime('%d/%m/%Y %H:%M', d.LlegadaServicio) AS "Llegada::varchar(16)", d.Empresa AS "Emp::char(3)"
  FROM PersonalServiciosDetalle d
 WHERE d.Legajo = @LegX AND (@EmpX = '' OR d.EmpresaPersona = @EmpX)
   AND d.ServicioId <> @Id AND d.Fecha < @Lle AND d.Llegada > @Sal
 ORDER BY d.Fecha;
