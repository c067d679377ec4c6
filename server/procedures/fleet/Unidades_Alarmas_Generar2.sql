-- Unidades_Alarmas_Generar2(@Empresa, @Usuario)
-- Raises the alarms of a company's buses whose technical inspection,
-- insurance or tachograph card has expired or expires within 30 days; an
-- alarm already raised for that expiry is kept as it is. Retired buses raise none.
@include shell/_common/Usuario_Sesion.sql;
SELECT datetime(date(getdate()), '+30 days') AS "@Hasta";
INSERT OR IGNORE INTO UnidadesAlarmas (Empresa, Chasis, Tipo, Vencimiento, Descripcion, Alta, Usuario)
SELECT i.Empresa, i.Chasis, v.Tipo, v.Vencimiento, v.Descripcion, getdate(), @UsuarioSesion
  FROM Internos i
  JOIN (SELECT Empresa, Chasis, 'VT' AS Tipo, VtoTecnica AS Vencimiento, 'Vencimiento de la revisión técnica' AS Descripcion
          FROM Internos
        UNION ALL SELECT Empresa, Chasis, 'SE', VtoSeguro, 'Vencimiento del seguro' FROM Internos
        UNION ALL SELECT Empresa, Chasis, 'TA', VtoTacografo, 'Vencimiento de la tarjeta del tacógrafo' FROM Internos) v
    ON v.Empresa = i.Empresa AND v.Chasis = i.Chasis
 WHERE i.Empresa = trim(coalesce(@Empresa, '')) AND i.Estado <> 'Baja'
   AND v.Vencimiento IS NOT NULL AND v.Vencimiento < @Hasta;
SELECT 0 AS "@return";
