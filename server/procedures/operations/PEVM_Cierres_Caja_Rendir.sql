-- PEVM_Cierres_Caja_Rendir(@Empresa, @Agencia, @Usuario, @Sesion)
-- Settles the closings this connection listed: one settlement keyed by
-- Conexion, received by the user at the agency, whose cash enters the box of
-- the agency as one movement "PEVM" (cash) of the settled balance for each
-- company whose services the closings sold on (a closing of the other
-- company's services is that company's money). Refused with 4 when the user
-- does not hold the cash section's right to settle them, 1 when none is
-- listed, 2 when one does not exist, 3 when one was settled meanwhile and 5
-- when one of those companies lacks the movement.
@include shell/_common/Usuario_Sesion.sql;
@include operations/_common/PEVMCierresTmp.sql;
SELECT coalesce(@Sesion, '') AS "@S", upper(trim(coalesce(@Agencia, ''))) AS "@A",
       'Caja' AS "@SubSistemaDerecho", 'PEVM Rendicion' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 4 AS "@refuse", 'No tiene permiso para rendir cierres de caja' AS "@message" WHERE NOT @TieneDerecho;
SELECT 1 AS "@refuse", 'No hay cierres de caja seleccionados para rendir' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PEVMCierresTmp WHERE Sesion = @S);
SELECT 2 AS "@refuse", 'El cierre de caja ' || t.CierreCajaId || ' no existe' AS "@message"
  FROM PEVMCierresTmp t
 WHERE t.Sesion = @S AND NOT EXISTS (SELECT 1 FROM PEVM_CierresCaja k
                                      WHERE CAST(k.PEVMCierreCajaId AS TEXT) = t.PEVMCierreCajaId
                                        AND CAST(k.CierreCajaId AS TEXT) = t.CierreCajaId)
 LIMIT 1;
SELECT 3 AS "@refuse", 'El cierre de caja ' || k.CierreCajaNro || ' ya fue rendido' AS "@message"
  FROM PEVMCierresTmp t JOIN PEVM_CierresCaja k ON CAST(k.PEVMCierreCajaId AS TEXT) = t.PEVMCierreCajaId
 WHERE t.Sesion = @S AND k.Conexion IS NOT NULL
 LIMIT 1;
SELECT 5 AS "@refuse", 'La empresa ' || e.Empresa || ' no tiene el movimiento de caja PEVM de rendición de ventas a bordo'
       AS "@message"
  FROM (SELECT DISTINCT coalesce(sv.Empresa, codigo(@Empresa)) AS Empresa
          FROM PEVMCierresTmp t JOIN PEVM_CierresCaja k ON CAST(k.PEVMCierreCajaId AS TEXT) = t.PEVMCierreCajaId
          LEFT JOIN Servicios sv ON sv.ServicioId = k.ServicioId
         WHERE t.Sesion = @S) e
 WHERE NOT EXISTS (SELECT 1 FROM Agencias_Movimientos_Tipos m WHERE m.Empresa = e.Empresa AND m.Codigo = 'PEVM' AND m.Anulado = 0)
 ORDER BY e.Empresa
 LIMIT 1;
SELECT coalesce(max(RendicionId), 0) + 1 AS "@Id" FROM PEVM_Rendiciones;
SELECT @A || '-' || printf('%06d', @Id) AS "@Conexion";
INSERT INTO PEVM_Rendiciones (RendicionId, Conexion, Empresa, Agencia, Usuario, Fecha)
VALUES (@Id, @Conexion, codigo(@Empresa), @A, @UsuarioSesion, getdate());
UPDATE PEVM_CierresCaja SET Conexion = @Conexion, RendidoFecha = getdate(), RendidoUsuario = @UsuarioSesion
 WHERE CAST(PEVMCierreCajaId AS TEXT) IN (SELECT PEVMCierreCajaId FROM PEVMCierresTmp WHERE Sesion = @S);
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, FormaPago)
SELECT coalesce(sv.Empresa, codigo(@Empresa)), @A, getdate(), 'PEVM', 'Rendición PEVM ' || @Conexion,
       round(sum(k.Ingresos) - sum(k.Egresos), 4), @UsuarioSesion, getdate(), 'EFEC'
  FROM PEVM_CierresCaja k LEFT JOIN Servicios sv ON sv.ServicioId = k.ServicioId
 WHERE k.Conexion = @Conexion
 GROUP BY coalesce(sv.Empresa, codigo(@Empresa))
 ORDER BY coalesce(sv.Empresa, codigo(@Empresa)) <> codigo(@Empresa), 1;
DELETE FROM PEVMCierresTmp WHERE Sesion = @S;
SELECT 0 AS Error, '' AS Mensaje, @Conexion AS Conexion;
