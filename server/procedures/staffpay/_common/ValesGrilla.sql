-- The voucher list's rows. Reads @E (voucher company, NULL any), @SId (the
-- service, NULL any), @PE and @PL (the person, NULL any), @FD/@FH (issue
-- dates), @SD/@SH (service departures), @ND/@NH (numbers), @Anul and @Pag
-- ('1' shows annulled, paid), @Ag (paying agency of the paid ones, '' any)
-- and @Hs (only those issued more than that many hours ago; 0 all).
SELECT r.Empresa, r.Numero AS "Numero::int",
       p.Apellido || ', ' || p.Nombres AS "Personal::varchar(60)",
       r.EmpresaLegajo AS "Emp Legajo", r.Legajo AS "Legajo::int",
       coalesce(s.Servicio, '') AS "Serv.", coalesce(strftime('%d/%m/%Y %H:%M', s.Fecha), '') AS "Salida",
       printf('%.2f', r.Total) AS "Total::money",
       printf('%.2f', r.TotalNoAutorizado) AS "No Autorizado::money",
       printf('%.2f', r.TotalAutorizado) AS "Autorizado::money",
       printf('%.2f', CASE WHEN r.Estado = 'A' THEN 0 ELSE max(r.ARendir - r.Rendido, 0) END) AS "A Rendir::money",
       CASE WHEN r.ImpresoFecha IS NULL THEN '0' ELSE '1' END AS "Impreso",
       printf('%d', r.Reimpresiones) AS "Reimp",
       r.ImpresoUsuario AS "Imp. Usuario", coalesce(strftime('%d/%m/%Y %H:%M', r.ImpresoFecha), '') AS "Imp. Fecha",
       CASE WHEN r.Estado = 'A' THEN '1' ELSE '0' END AS "Anul",
       r.AnuladoUsuario AS "Anul Usuario", coalesce(strftime('%d/%m/%Y %H:%M', r.AnuladoFecha), '') AS "Anul Fecha",
       CASE WHEN r.Estado = 'P' THEN '1' ELSE '0' END AS "Pagado",
       r.PagadoUsuario AS "Pago Usuario", r.PagadoAgencia AS "Pago Agenc",
       coalesce(strftime('%d/%m/%Y %H:%M', r.PagadoFecha), '') AS "Pago Fecha",
       r.CerroVuelta AS "CerroVuelta", r.CierreUsuario AS "Usuario Cierre",
       coalesce(strftime('%d/%m/%Y %H:%M', r.CierreFecha), '') AS "Fecha Cierre",
       coalesce(printf('%d', r.AjusteDe), '') AS "Ajuste De",
       printf('%.2f', r.ValorCompensacion) AS "Rend. Ant::money",
       CAST((julianday(getdate()) - julianday(r.AltaFecha)) * 24 AS INT) AS "Cont Vto::int",
       strftime('%d/%m/%Y %H:%M', r.AltaFecha) AS "Fecha Alta", r.AltaUsuario AS "Usuario Alta"
  FROM PersonalReintegros r
  JOIN Personal p ON p.Legajo = r.Legajo
  LEFT JOIN Servicios s ON s.ServicioId = r.ServicioId
 WHERE (@E IS NULL OR r.Empresa = @E)
   AND (@SId IS NULL OR r.ServicioId = @SId)
   AND (@PL IS NULL OR (r.Legajo = @PL AND r.EmpresaLegajo = @PE))
   AND (@FD IS NULL OR r.AltaFecha BETWEEN @FD AND @FH)
   AND (@SD IS NULL OR s.Fecha BETWEEN @SD AND @SH)
   AND (@ND IS NULL OR r.Numero BETWEEN @ND AND @NH)
   AND (@Anul = '1' OR r.Estado <> 'A')
   AND (r.Estado <> 'P' OR (@Pag = '1' AND (@Ag = '' OR r.PagadoAgencia = @Ag)))
   AND (@Hs <= 0 OR julianday(r.AltaFecha) <= julianday(getdate()) - @Hs / 24.0)
 ORDER BY r.Empresa, r.Numero;
