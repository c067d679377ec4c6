-- PasajerosInt_Busqueda_Gri(@Nombre, @Documento)
-- Earlier international and off-line passengers whose name holds the name
-- text and whose document number starts with the document text (an empty
-- text matches every passenger).
SELECT x.Nombre AS "Nombre::varchar(60)", x.TipoDoc AS "Tipo Doc::varchar(3)", x.NroDoc AS "Documento::varchar(20)",
       x.Servicio AS "Servicio::varchar(4)", strftime('%d/%m/%Y %H:%M', x.Fecha) AS "FE_Fecha::varchar(16)"
  FROM (SELECT p.Nombre, p.TipoDoc, p.NroDoc, s.Servicio, s.Fecha FROM ServiciosPasajerosInt p
          JOIN Servicios s ON s.ServicioId = p.ServicioId
        UNION ALL
        SELECT p.Nombre, p.TipoDoc, p.NroDoc, s.Servicio, s.Fecha FROM ServiciosFueraLineaPasajeros p
          JOIN Servicios s ON s.ServicioId = p.ServicioId WHERE trim(p.Nombre) <> '') x
 WHERE (coalesce(@Nombre, '') = '' OR instr(upper(x.Nombre), upper(@Nombre)) > 0)
   AND (coalesce(@Documento, '') = '' OR x.NroDoc LIKE replace(replace(@Documento, '%', ''), '_', '') || '%')
 ORDER BY x.Nombre, x.Fecha DESC
 LIMIT 500;
