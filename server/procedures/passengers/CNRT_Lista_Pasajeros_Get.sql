-- CNRT_Lista_Pasajeros_Get(@ServicioId)
-- The passengers the service's newest regulator list declared, in the order
-- sent; a pass coupon's number carries "(*)".
SELECT (SELECT max(ListaNro) FROM CNRT_Listas WHERE ServicioId = @ServicioId) AS "@Lista";
SELECT lp.Orden AS "Orden::int",
       CASE WHEN b.EsAbono = 1 THEN printf('%d (*)', b.Boleto) ELSE printf('%d', b.Boleto) END AS "NroBoleto::varchar(20)",
       b.Apellido AS "Apellido::varchar(40)",
       b.Nombre AS "Nombre::varchar(40)",
       coalesce(td.Descripcion, b.TipoDocumento) AS "Documento::varchar(40)",
       b.NumDocumento AS "Nro Documento::varchar(20)",
       b.Sexo AS "Sexo::char(1)",
       CASE WHEN b.Menor = '1' THEN 'S' ELSE 'N' END AS "Menor::char(1)",
       b.Nacionalidad AS "Nacionalidad::varchar(30)",
       b.Butaca AS "Butaca::int"
  FROM CNRT_ListasPasajeros lp
  JOIN BoletosPasajeros b ON b.Empresa = lp.Empresa AND b.Boleto = lp.Boleto
  LEFT JOIN TiposDocumentoCNRT td ON td.TipoDocumento = b.TipoDocumento
 WHERE lp.ListaNro = @Lista
 ORDER BY lp.Orden;
