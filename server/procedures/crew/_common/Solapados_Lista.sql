-- The services of person @Legajo of company @Empresa (a code or a combo
-- text), other than @Id, whose time the person is on them overlaps the time
-- from @Sal to @Lle; each with its own departure and arrival.
SELECT d.Empresa AS "Emp::char(3)", d.Servicio AS "Servicio::char(4)", strftime('%d/%m/%Y %H:%M', d.SalidaServicio) AS "Salida::varchar(16)",
       strftime('%d/%m/%Y %H:%M', d.LlegadaServicio) AS "Llegada::varchar(16)", d.Origen AS "Origen::varchar(50)",
       d.Destino AS "Destino::varchar(50)", d.Conductor1 AS "Conductor 1::varchar(80)",
       d.Conductor2 AS "Conductor 2::varchar(80)", d.Azafata AS "Azafata::varchar(80)"
  FROM PersonalServiciosDetalle d
 WHERE d.Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND d.EmpresaPersona = upper(substr(trim(coalesce(@Empresa, '')), 1, 3))
   AND d.ServicioId <> @Id AND d.Fecha < @Lle AND d.Llegada > @Sal
 ORDER BY d.Fecha;
