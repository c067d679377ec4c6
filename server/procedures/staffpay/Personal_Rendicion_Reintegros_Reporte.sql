-- Personal_Rendicion_Reintegros_Reporte(@CabeceraId)
-- The items of one settlement, with its voucher and person.
SELECT printf('%d', h.CabeceraId) AS Rendicion, h.Empresa, printf('%d', h.Numero) AS Reintegro,
       h.EmpresaLegajo || ' ' || h.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres AS Personal,
       strftime('%d/%m/%Y', h.Fecha) AS Fecha, i.Tipo,
       CASE WHEN i.Tipo = 'COMP' THEN i.Comprobante || ' ' || coalesce(t.Descripcion, '') ELSE 'Efectivo' END AS Comprobante,
       i.Comentario, i.Importe, h.Egreso
  FROM PersonalRendiciones h
  JOIN PersonalRendicionesItems i ON i.CabeceraId = h.CabeceraId
  JOIN Personal p ON p.Legajo = h.Legajo
  LEFT JOIN Personal_Rendicion_Comprobantes_Tipos t ON t.Empresa = h.Empresa AND t.Codigo = i.Comprobante
 WHERE h.CabeceraId = CAST(@CabeceraId AS INT)
 ORDER BY i.Item;
