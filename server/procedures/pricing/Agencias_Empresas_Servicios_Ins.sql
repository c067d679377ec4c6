-- Agencias_Empresas_Servicios_Ins(@Empresa, @Servicio, @Fecha, @Usuario)
-- Applies the session's commission rows to the service: every agency sent
-- takes the mark sent; the marks that change are recorded as one change.
-- Only a user with the board's right to assign commissions may.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/ComisionesServiciosTmp.sql;
@include pricing/_common/Servicio_Clave.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Asignar Comision Agencia' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para asignar comisiones a las agencias' AS "@message" WHERE NOT @TieneDerecho;
SELECT 2 AS "@refuse", 'El servicio no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 3 AS "@refuse", 'La agencia ' || t.Agencia || ' no vende servicios de la empresa' AS "@message"
  FROM ComisionesServiciosTmp t
 WHERE NOT EXISTS (SELECT 1 FROM Agencias_Empresas ae WHERE ae.Empresa = @EmpresaServicio AND ae.Agencia = t.Agencia)
 LIMIT 1;
@include pricing/_common/ComisionesCambiadasTmp.sql;
DELETE FROM ComisionesCambiadasTmp;
INSERT OR REPLACE INTO ComisionesCambiadasTmp (Agencia, ValorAnt, Valor)
SELECT t.Agencia, coalesce(aes.Comision, ae.Comision), t.Valor
  FROM ComisionesServiciosTmp t
  JOIN Agencias_Empresas ae ON ae.Empresa = @EmpresaServicio AND ae.Agencia = t.Agencia
  LEFT JOIN Agencias_Empresas_Servicios aes ON aes.ServicioId = @ServicioId AND aes.Agencia = t.Agencia
 WHERE coalesce(aes.Comision, ae.Comision) <> t.Valor;
INSERT INTO Agencias_Empresas_Hist (Empresa, ServicioId, Usuario, Fecha)
SELECT @EmpresaServicio, @ServicioId, @UsuarioSesion, getdate() WHERE EXISTS (SELECT 1 FROM ComisionesCambiadasTmp);
SELECT max(Id) AS "@Cambio" FROM Agencias_Empresas_Hist WHERE ServicioId = @ServicioId;
INSERT INTO Agencias_Empresas_HistDet (Id, Agencia, ValorAnt, Valor)
SELECT @Cambio, Agencia, ValorAnt, Valor FROM ComisionesCambiadasTmp;
INSERT OR REPLACE INTO Agencias_Empresas_Servicios (ServicioId, Agencia, Comision, Usuario, Fecha)
SELECT @ServicioId, c.Agencia, c.Valor, @UsuarioSesion, getdate() FROM ComisionesCambiadasTmp c;
DELETE FROM ComisionesServiciosTmp;
DELETE FROM ComisionesCambiadasTmp;
SELECT 0 AS Error, '' AS Mensaje;
