-- Cajas_Reporte_Cargas(@Agencia, @Usuario, @Numero)
-- The printout of a cash-box closing (-1 the preliminary): its movements
-- by company, payment form and type, with the resume of each payment form.
SELECT upper(trim(coalesce(@Agencia, ''))) AS "@Ag", upper(trim(coalesce(@Usuario, ''))) AS "@Us",
       CAST(trim(coalesce(@Numero, '0')) AS INT) AS "@Num";
SELECT c.Empresa, e.Nombre AS EmpresaNombre, upper(c.Usuario) AS Usuario, c.MovimientoId AS Orden,
       strftime('%d/%m/%Y %H:%M', c.Fecha) AS Fecha, c.FormaPago || ' ' || coalesce(f.Descripcion, '') AS Forma,
       c.Tipo || ' ' || t.Descripcion AS Tipo, c.Comentario,
       CASE WHEN t.Suma = 1 THEN c.Importe ELSE -c.Importe END AS "Importe::numeric(18,2)"
  FROM Agencias_CtaCte c
  JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo
  JOIN Empresas e ON e.Empresa = c.Empresa
  LEFT JOIN FormasPago f ON f.Empresa = c.Empresa AND f.Forma = c.FormaPago
 WHERE c.Agencia = @Ag AND upper(c.Usuario) = @Us AND t.CajaAgencia = 1
   AND ((@Num = -1 AND c.CierreCaja IS NULL) OR c.CierreCaja = @Num)
 ORDER BY c.Empresa, upper(c.Usuario), c.FormaPago, c.Fecha, c.MovimientoId;
