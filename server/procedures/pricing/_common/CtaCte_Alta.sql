-- Enters a movement in the current account of agency @Agencia with company
-- @Empresa: date @Fecha ("mm/dd/yyyy", not later than today; the movement
-- keeps the time it was entered, so it sorts after that day's earlier
-- movements and prints at its time on the cash-box closing), an active type
-- of the company (@Tipo, a combo text: its code counts), @Comentario, amount
-- @Importe (not 0; a type that does not add debits it) by the session's user
-- (@UsuarioSesion), who needs the cash section's right to enter movements;
-- @CambioAgencia is the agency change it belongs to (NULL: none). Returns 0 when entered, 1 for a
-- bad date, 2 for a type that is not one, 3 for a bad amount, 4 for an
-- agency that is not the company's, 5 without the right.
SELECT codigo(@Empresa) AS "@E", upper(trim(coalesce(@Agencia, ''))) AS "@A", codigo(upper(@Tipo)) AS "@T",
       replace(replace(trim(coalesce(@Importe, '')), ',', ''), '$', '') AS "@TextoImporte",
       'Caja' AS "@SubSistemaDerecho", 'Ingreso Movimiento' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT CASE WHEN trim(coalesce(@Fecha, '')) GLOB '[01][0-9]/[0-3][0-9]/[12][0-9][0-9][0-9]*'
            THEN date(substr(trim(@Fecha), 7, 4) || '-' || substr(trim(@Fecha), 1, 2) || '-' || substr(trim(@Fecha), 4, 2))
       END AS "@Dia";
SELECT CASE WHEN @TextoImporte GLOB '*[0-9]*' AND NOT @TextoImporte GLOB '*[^0-9.+-]*'
             AND @TextoImporte NOT GLOB '*.*.*' AND @TextoImporte NOT GLOB '?*[+-]*'
            THEN dinero(@TextoImporte) END AS "@Monto";
SELECT 5 AS "@return" WHERE NOT @TieneDerecho;
SELECT 1 AS "@return" WHERE @Dia IS NULL OR @Dia > date(getdate());
SELECT 2 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias_Movimientos_Tipos WHERE Empresa = @E AND Codigo = @T AND Anulado = 0);
SELECT 3 AS "@return" WHERE @Monto IS NULL OR @Monto = 0 OR abs(@Monto) >= 922337203685477;
SELECT 4 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = @A AND Empresa = @E);
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, CambioAgenciaId)
VALUES (@E, @A, @Dia || ' ' || time(getdate()), @T, trim(coalesce(@Comentario, '')), @Monto, @UsuarioSesion, getdate(), @CambioAgencia);
SELECT 0 AS "@return";
