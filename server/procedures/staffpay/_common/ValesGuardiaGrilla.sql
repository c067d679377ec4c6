-- Reads @E (company, '' any), @PE and @PL (the person, NULL any), @FD/@FH
-- (voucher dates, NULL no range), @GD/@GH (guard-shift dates), @ND/@NH
-- (voucher numbers), @Anul and @Pag ('1' also annulled / paid ones), @Ag
-- (paying agency of the paid ones, '' any) and @Hs (only those issued more
-- than these hours ago and still unpaid; 0 all). Answers the guard vouchers
-- in the voucher board's columns.
SELECT r.Empresa, r.Numero, strftime('%d/%m/%Y %H:%M', r.AltaFecha) AS Fecha,
       coalesce((SELECT g.Codigo FROM PersonalGuardiasReintegrosItems i JOIN GuardiasPersonal gp ON gp.Id = i.GuardiasPersonalId
                   JOIN Guardias g ON g.GuardiaId = gp.GuardiaId
                  WHERE i.Empresa = r.Empresa AND i.Numero = r.Numero ORDER BY i.Item LIMIT 1), '') AS Guardia,
       coalesce(trim(p.Apellido) || ', ' || trim(p.Nombres), '') AS Personal,
       r.EmpresaLegajo AS "Emp Legajo", r.Legajo,
       r.Total AS "Total::money", r.TotalNoAutorizado AS "No Autorizado::money", r.TotalAutorizado AS "Autorizado::money",
       CASE WHEN r.Estado IN ('I', 'P') OR r.ImpresoFecha IS NOT NULL THEN '1' ELSE '0' END AS Impreso,
       r.Reimpresiones AS Reimp, coalesce(r.ImpresoUsuario, '') AS "Imp. Usuario",
       coalesce(strftime('%d/%m/%Y %H:%M', r.ImpresoFecha), '') AS "Imp. Fecha",
       CASE WHEN r.Estado = 'A' THEN '1' ELSE '0' END AS Anul, coalesce(r.AnuladoUsuario, '') AS "Anul Usuario",
       coalesce(strftime('%d/%m/%Y %H:%M', r.AnuladoFecha), '') AS "Anul Fecha",
       CASE WHEN r.Estado = 'P' OR r.PagadoFecha IS NOT NULL THEN '1' ELSE '0' END AS Pagado, coalesce(r.PagadoAgencia, '') AS "Pago Agenc",
       coalesce(r.PagadoUsuario, '') AS "Pago Usuario", coalesce(strftime('%d/%m/%Y %H:%M', r.PagadoFecha), '') AS "Pago Fecha",
       r.rowid AS id,
       CASE WHEN @Hs > 0 AND r.Estado NOT IN ('P', 'A') AND (julianday(getdate()) - julianday(r.AltaFecha)) * 24 > @Hs
            THEN '1' ELSE '0' END AS "Cont Vto"
  FROM PersonalReintegros r
  LEFT JOIN Personal p ON p.Legajo = r.Legajo
 WHERE r.Tipo = 'GU'
   AND EXISTS (SELECT 1 FROM PersonalGuardiasReintegrosItems i WHERE i.Empresa = r.Empresa AND i.Numero = r.Numero)
   AND (@E = '' OR r.Empresa = @E)
   AND (@PL IS NULL OR (r.Legajo = @PL AND (coalesce(@PE, '') = '' OR r.EmpresaLegajo = @PE)))
   AND (@FD IS NULL OR (r.AltaFecha >= @FD AND r.AltaFecha <= @FH))
   AND (@GD IS NULL OR EXISTS (SELECT 1 FROM PersonalGuardiasReintegrosItems i JOIN GuardiasPersonal gp ON gp.Id = i.GuardiasPersonalId
                                WHERE i.Empresa = r.Empresa AND i.Numero = r.Numero AND gp.Desde >= @GD AND gp.Desde <= @GH))
   AND (@ND IS NULL OR r.Numero BETWEEN @ND AND @NH)
   AND (@Anul = '1' OR r.Estado <> 'A')
   AND (r.Estado <> 'P' OR (@Pag = '1' AND (@Ag = '' OR r.PagadoAgencia = @Ag)))
   AND (@Hs <= 0 OR (r.Estado NOT IN ('P', 'A') AND (julianday(getdate()) - julianday(r.AltaFecha)) * 24 > @Hs))
 ORDER BY r.Empresa, r.Numero;
