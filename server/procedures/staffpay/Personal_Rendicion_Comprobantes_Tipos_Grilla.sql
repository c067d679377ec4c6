-- Personal_Rendicion_Comprobantes_Tipos_Grilla(@Empresa)
-- Every receipt type of a company, annulled ones included.
SELECT ComprobanteId AS "HD_ComprobanteId", Codigo AS "Codigo::char(2)", Descripcion, AltaUsuario,
       strftime('%d/%m/%Y', AltaFecha) AS "AltaFecha::varchar(10)", Anulado,
       AnuladoUsuario AS BajaUsuario, coalesce(strftime('%d/%m/%Y', AnuladoFecha), '') AS "BajaFecha::varchar(10)"
  FROM Personal_Rendicion_Comprobantes_Tipos
 WHERE Empresa = codigo(@Empresa)
 ORDER BY Codigo;
