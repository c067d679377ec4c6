-- Stores the reservation cap and time of @ServicioId, or of model
-- @ModeloTope of company @Codigo: its one record is written over, or made.
-- Returns 0 saved; 2 a unit that is not M, H or D; 3 a time beyond the
-- company's longest; 4 a cap beyond the seats of the seat map @Plano or a
-- percentage beyond 100; 5 a limit beyond the company's longest.
SELECT CAST(round(CAST(coalesce(@Tiempo, 0) AS REAL)) AS INT) AS "@T", upper(trim(coalesce(@TipoTiempo, ''))) AS "@U",
       CAST(round(CAST(coalesce(@TiempoRuta, 0) AS REAL)) AS INT) AS "@TR",
       upper(trim(coalesce(@TipoTiempoRuta, ''))) AS "@UR",
       CAST(coalesce(@Cantidad, 0) AS INT) AS "@C", round(CAST(coalesce(@Porcentaje, 0) AS REAL), 2) AS "@P",
       CAST(coalesce(@CantidadRuta, 0) AS INT) AS "@CR", round(CAST(coalesce(@PorcentajeRuta, 0) AS REAL), 2) AS "@PR",
       CAST(coalesce(@Limite, 0) AS INT) AS "@L", CASE WHEN trim(coalesce(@Anulado, '0')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT Maximo * CASE Unidad WHEN 'D' THEN 1440 WHEN 'H' THEN 60 ELSE 1 END AS "@MaxMinutos",
       Maximo * CASE UnidadRuta WHEN 'D' THEN 1440 WHEN 'H' THEN 60 ELSE 1 END AS "@MaxMinutosRuta",
       MaxLimite AS "@MaxLimite"
  FROM TopeReservasOpciones WHERE Empresa = @Codigo;
SELECT coalesce(sum(Asientos), 0) AS "@Asientos" FROM DistribucionesCalidades
 WHERE Empresa = @Codigo AND Distribucion = CAST(trim(coalesce(@Plano, '')) AS INT);
SELECT 2 AS "@return" WHERE @U NOT IN ('', 'M', 'H', 'D') OR @UR NOT IN ('', 'M', 'H', 'D');
SELECT 3 AS "@return"
 WHERE @MaxMinutos IS NOT NULL
   AND (@T * CASE @U WHEN 'D' THEN 1440 WHEN 'H' THEN 60 ELSE 1 END > @MaxMinutos
        OR @TR * CASE @UR WHEN 'D' THEN 1440 WHEN 'H' THEN 60 ELSE 1 END > @MaxMinutosRuta OR @T < 0 OR @TR < 0);
SELECT 4 AS "@return" WHERE abs(@C) > @Asientos OR abs(@CR) > @Asientos OR abs(@P) > 100 OR abs(@PR) > 100;
SELECT 5 AS "@return" WHERE @L < 0 OR (@MaxLimite IS NOT NULL AND @L > @MaxLimite);
SELECT TopeId AS "@TopeId" FROM TopesReservas
 WHERE ServicioId = @ServicioId OR (Empresa = @Codigo AND Modelo = @ModeloTope);
UPDATE TopesReservas SET Distribucion = CAST(trim(coalesce(@Plano, '')) AS INT), Tiempo = @T, TipoTiempo = @U,
       Cantidad = @C, Porcentaje = @P, Limite = @L, Anulado = @A, TiempoRuta = @TR, TipoTiempoRuta = @UR,
       CantidadRuta = @CR, PorcentajeRuta = @PR, ModifUsuario = @UsuarioSesion, ModifFecha = getdate()
 WHERE TopeId = @TopeId;
INSERT INTO TopesReservas (ServicioId, Empresa, Modelo, Distribucion, Tiempo, TipoTiempo, Cantidad, Porcentaje, Limite,
                           Anulado, TiempoRuta, TipoTiempoRuta, CantidadRuta, PorcentajeRuta, AltaUsuario, AltaFecha)
SELECT @ServicioId, @Codigo, @ModeloTope, CAST(trim(coalesce(@Plano, '')) AS INT), @T, @U, @C, @P, @L, @A, @TR, @UR, @CR,
       @PR, @UsuarioSesion, getdate()
 WHERE @TopeId IS NULL;
SELECT 0 AS "@return";
