-- Cajas_Grilla2(@Agencia, @Usuario, @Caja, @Cero, @FechaDesde, @FechaHasta, @Modo)
-- The cash-box closings of an agency and user: "N" the one numbered @Caja
-- (-1 the preliminary), "T" all, "F" those made between the two days
-- ("dd/mm/yyyy hh:nn"). @Cero is not read.
SELECT upper(trim(coalesce(@Agencia, ''))) AS "@Ag", upper(trim(coalesce(@Usuario, ''))) AS "@Us",
       upper(trim(coalesce(@Modo, ''))) AS "@M", trim(coalesce(@Caja, '')) AS "@Caja";
SELECT @FechaDesde AS "@TextoFecha";
@include operations/_common/Fecha_DiaMesAnio.sql;
SELECT @Dia AS "@Desde";
SELECT @FechaHasta AS "@TextoFecha";
@include operations/_common/Fecha_DiaMesAnio.sql;
SELECT @Dia AS "@Hasta";
SELECT Numero, Cierre, Usuario, "Desde::varchar(16)", "Movimientos::int", "Total::numeric(18,2)" FROM (
    SELECT k.Numero, strftime('%d/%m/%Y %H:%M', k.Fecha) AS Cierre, k.Usuario, k.Fecha AS Orden,
           coalesce((SELECT strftime('%d/%m/%Y %H:%M', min(c.Fecha)) FROM Agencias_CtaCte c WHERE c.CierreCaja = k.Numero), '') AS "Desde::varchar(16)",
           (SELECT count(*) FROM Agencias_CtaCte c WHERE c.CierreCaja = k.Numero) AS "Movimientos::int",
           round(coalesce((SELECT sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END)
                             FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
                            WHERE c.CierreCaja = k.Numero), 0), 2) AS "Total::numeric(18,2)"
      FROM Cajas_Cierres k
     WHERE k.Agencia = @Ag AND k.Usuario = @Us
       AND ((@M = 'N' AND CAST(k.Numero AS TEXT) = @Caja) OR @M = 'T'
            OR (@M = 'F' AND date(k.Fecha) BETWEEN @Desde AND @Hasta))
    UNION ALL
    SELECT -1, strftime('%d/%m/%Y %H:%M', p.Fecha), p.Usuario, p.Fecha,
           coalesce((SELECT strftime('%d/%m/%Y %H:%M', min(c.Fecha)) FROM Agencias_CtaCte c
                      JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
                     WHERE c.Agencia = p.Agencia AND upper(c.Usuario) = p.Usuario AND c.CierreCaja IS NULL AND t.CajaAgencia = 1), ''),
           (SELECT count(*) FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
             WHERE c.Agencia = p.Agencia AND upper(c.Usuario) = p.Usuario AND c.CierreCaja IS NULL AND t.CajaAgencia = 1),
           round(coalesce((SELECT sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END)
                             FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
                            WHERE c.Agencia = p.Agencia AND upper(c.Usuario) = p.Usuario AND c.CierreCaja IS NULL
                              AND t.CajaAgencia = 1), 0), 2)
      FROM Cajas_Preliminares p
     WHERE p.Agencia = @Ag AND p.Usuario = @Us
       AND ((@M = 'N' AND @Caja = '-1') OR @M = 'T' OR (@M = 'F' AND date(p.Fecha) BETWEEN @Desde AND @Hasta)))
 ORDER BY Orden DESC;
