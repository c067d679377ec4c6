-- Saves the settlement whose items the session holds under @Conexion
-- (RendicionTmp), for the session's user, who holds the right to settle
-- vouchers, of the vouchers' windows or of the cash section; sets @Cabecera
-- to its id. The current account takes the settlement at the time it is
-- entered when it is dated today (at noon of an earlier day), never dated
-- before the payment it settles. The cash the person hands back enters the
-- settling agency's cash as one movement "RDE" (in cash, by the settling
-- user, now), and what the items exceed the pending amount by leaves it as
-- one movement "REX"; sets @Efectivo, @MovimientoEfectivo, @Egreso and
-- @MovimientoEgreso (NULL without one). Its checks fail the whole text (a
-- raised error): the settlement with receipts sends it last in the batch
-- that also puts the services' buses and the items, which a refusal must
-- undo.
SELECT Empresa AS "@E", Numero AS "@N", Agencia AS "@Ag", EmpresaLegajo AS "@PE", Legajo AS "@PL", Fecha AS "@F",
       @UsuarioSesion AS "@U"
  FROM RendicionTmp WHERE Conexion = @Conexion ORDER BY Orden LIMIT 1;
SELECT coalesce(sum(Importe), 0) AS "@Total" FROM RendicionTmp WHERE Conexion = @Conexion;
SELECT coalesce((SELECT ARendir - Rendido FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N), 0) AS "@Pendiente";
SELECT coalesce(sum(Importe), 0) AS "@Efectivo" FROM RendicionTmp WHERE Conexion = @Conexion AND Tipo = 'EFEC';
SELECT round(max(@Total - @Pendiente, 0), 4) AS "@Egreso";
SELECT 'Reintegros' AS "@SubSistemaDerecho", 'Rendir' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT @TieneDerecho AS "@PuedeRendir", 'Caja' AS "@SubSistemaDerecho", 'A Rendir' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 'No tiene permiso para rendir reintegros' AS "@raiserror" WHERE NOT (@PuedeRendir OR @TieneDerecho);
SELECT 'No hay montos a rendir.' AS "@raiserror" WHERE @Total <= 0;
SELECT 'El reintegro ' || @N || ' no tiene importe pendiente de rendición' AS "@raiserror" WHERE @Pendiente <= 0;
SELECT 'Los items no pertenecen a un mismo reintegro' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM RendicionTmp WHERE Conexion = @Conexion AND (Empresa <> @E OR Numero <> @N));
SELECT 'La fecha de la rendición no puede ser anterior al pago del reintegro ('
       || strftime('%d/%m/%Y', r.PagadoFecha) || ')' AS "@raiserror"
  FROM PersonalReintegros r WHERE r.Empresa = @E AND r.Numero = @N AND date(@F) < date(r.PagadoFecha);
SELECT 'Falta la agencia que recibe la rendición' AS "@raiserror" WHERE trim(coalesce(@Ag, '')) = '' AND (@Efectivo > 0 OR @Egreso > 0);
SELECT 'La empresa ' || @E || ' no tiene el movimiento de caja ' || m.Codigo || ' de ' || m.Que AS "@raiserror"
  FROM (SELECT 'RDE' AS Codigo, 'devolución de reintegros' AS Que, @Efectivo AS Importe
        UNION ALL SELECT 'REX', 'excedente de rendición de reintegros', @Egreso) m
 WHERE m.Importe > 0
   AND NOT EXISTS (SELECT 1 FROM Agencias_Movimientos_Tipos t WHERE t.Empresa = @E AND t.Codigo = m.Codigo AND t.Anulado = 0)
 LIMIT 1;
INSERT INTO PersonalRendiciones (Empresa, Numero, Agencia, EmpresaLegajo, Legajo, Fecha, Monto, Egreso, Usuario, AltaFecha)
VALUES (@E, @N, @Ag, @PE, @PL, @F, @Total, @Egreso, @U, getdate());
SELECT last_insert_rowid() AS "@Cabecera";
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, FormaPago)
SELECT @E, @Ag, getdate(), 'RDE', 'Devolución en efectivo del reintegro ' || @N, @Efectivo, @U, getdate(), 'EFEC'
 WHERE @Efectivo > 0;
SELECT CASE WHEN @Efectivo > 0 THEN last_insert_rowid() END AS "@MovimientoEfectivo";
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, FormaPago)
SELECT @E, @Ag, getdate(), 'REX', 'Excedente de la rendición del reintegro ' || @N, @Egreso, @U, getdate(), 'EFEC'
 WHERE @Egreso > 0;
SELECT CASE WHEN @Egreso > 0 THEN last_insert_rowid() END AS "@MovimientoEgreso";
INSERT INTO PersonalRendicionesItems (CabeceraId, Item, Tipo, Comprobante, Importe, Comentario)
SELECT @Cabecera, row_number() OVER (ORDER BY Orden), Tipo, Comprobante, Importe, Comentario
  FROM RendicionTmp WHERE Conexion = @Conexion;
UPDATE PersonalReintegros SET Rendido = round(Rendido + min(@Total, @Pendiente), 4) WHERE Empresa = @E AND Numero = @N;
INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, Reintegro, Usuario, AltaFecha)
SELECT @E, @PE, @PL, CASE WHEN date(@F) = date(getdate()) THEN getdate() ELSE date(@F) || ' 12:00:00' END,
       'RE', 'Rendición del reintegro ' || @N, min(@Total, @Pendiente), @N, @U, getdate()
 WHERE EXISTS (SELECT 1 FROM Personal_Movimientos WHERE Empresa = @E AND Codigo = 'RE');
DELETE FROM RendicionTmp WHERE Conexion = @Conexion;
