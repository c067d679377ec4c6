-- PEVM_Cierres_Caja_Rendir(@Empresa, @Agencia, @Usuario, @Sesion)
-- Settles the closings this connection listed: one settlement keyed by
-- Conexion, received by the user at the agency. Refused with 4 when the user
-- does not hold the cash section's right to settle them, 1 when none is
-- listed, 2 when one does not exist and 3 when one was settled meanwhile.
@include operations/_comun/PEVMCierresTmp.sql;
SELECT coalesce(@Sesion, '') AS "@S", upper(trim(coalesce(@Agencia, ''))) AS "@A",
       'Caja' AS "@SubSistemaDerecho", 'PEVM Rendicion' AS "@AccionDerecho";
@include pricing/_comun/Usuario_Derecho.sql;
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
SELECT coalesce(max(RendicionId), 0) + 1 AS "@Id" FROM PEVM_Rendiciones;
SELECT @A || '-' || printf('%06d', @Id) AS "@Conexion";
INSERT INTO PEVM_Rendiciones (RendicionId, Conexion, Empresa, Agencia, Usuario, Fecha)
VALUES (@Id, @Conexion, codigo(@Empresa), @A, upper(trim(coalesce(@Usuario, ''))), getdate());
UPDATE PEVM_CierresCaja SET Conexion = @Conexion, RendidoFecha = getdate(), RendidoUsuario = upper(trim(coalesce(@Usuario, '')))
 WHERE CAST(PEVMCierreCajaId AS TEXT) IN (SELECT PEVMCierreCajaId FROM PEVMCierresTmp WHERE Sesion = @S);
DELETE FROM PEVMCierresTmp WHERE Sesion = @S;
SELECT 0 AS Error, '' AS Mensaje, @Conexion AS Conexion;
