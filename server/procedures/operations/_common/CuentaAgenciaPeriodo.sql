-- The period of an agency's current account: @E, @A, @Desde and @Hasta from
-- @Empresa, @Agencia, @FechaDesde and @FechaHasta ("dd/mm/yyyy"), and
-- @Anterior, the balance before the first day.
SELECT codigo(@Empresa) AS "@E", upper(trim(coalesce(@Agencia, ''))) AS "@A";
SELECT @FechaDesde AS "@TextoFecha";
@include operations/_common/Fecha_DiaMesAnio.sql;
SELECT @Dia AS "@Desde";
SELECT @FechaHasta AS "@TextoFecha";
@include operations/_common/Fecha_DiaMesAnio.sql;
SELECT @Dia AS "@Hasta";
SELECT coalesce(sum(CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END), 0) AS "@Anterior"
  FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
 WHERE c.Empresa = @E AND c.Agencia = @A AND t.CtaCte = 1 AND date(c.Fecha) < @Desde;
