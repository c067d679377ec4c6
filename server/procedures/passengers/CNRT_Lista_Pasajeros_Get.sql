-- CNRT_Lista_Pasajeros_Get(@ServicioId)
-- The passengers the service's newest regulator list declared, in the order
-- sent; a pass coupon's number carries "(*)".
SELECT (SELECT max(ListaNro) FROM CNRT_Listas WHERE ServicioId = @ServicioId) AS "@Lista";
SELECT lp.Orden AS "Orden::int",
       CASE WHEN p.EsAbono = 1 THEN printf('%d (*)', p.Boleto) ELSE printf('%d', p.Boleto) END AS "NroBoleto::varchar(20)",
       p.Apellido AS "Apellido::varchar(40)",
       p.Nombre AS "Nombre::varchar(40)",
       coalesce(td.Descripcion, p.TipoDocumento) AS "Documento::varchar(40)",
       p.NumDocumento AS "Nro Documento::varchar(20)",
       p.Sexo AS "Sexo::char(1)",
       CASE WHEN p.Menor = '1' THEN 'S' ELSE 'N' END AS "Menor::char(1)",
       p.Nacionalidad AS "Nacionalidad::varchar(30)",
       b.Butaca AS "Butaca::int"
  FROM CNRT_ListasPasajeros lp
  JOIN BoletosPasajeros p ON p.Empresa = lp.Empresa AND p.Boleto = lp.Boleto
  JOIN Boletos b ON b.Empresa = p.Empresa AND b.Boleto = p.Boleto
  LEFT JOIN TiposDocumentoCNRT td ON td.TipoDocumento = p.TipoDocumento
 WHERE lp.ListaNro = @Lista
 ORDER BY lp.Orden;
