-- Boletos_Comentarios_Grilla2(@Empresa, @Anulados)
-- The comments on all tickets of a company, by first day: those in force,
-- or with @Anulados '1' those in force and the removed ones.
SELECT b.Orden AS "Orden::int",
       strftime('%d/%m/%Y', b.Desde) AS "Desde::varchar(10)", strftime('%d/%m/%Y', b.Hasta) AS "Hasta::varchar(10)",
       b.Comentario AS "Comentario::varchar(100)",
       b.AltaUsuario AS "Usuario Alta::varchar(20)", strftime('%d/%m/%Y %H:%M', b.AltaFecha) AS "Fecha Alta::varchar(16)",
       CASE WHEN b.Anulado = 1 THEN 'S' ELSE 'N' END AS "De Baja::char(1)",
       b.BajaUsuario AS "Usuario Baja::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', b.BajaFecha), '') AS "Fecha Baja::varchar(16)"
  FROM BoletosComentarios b
 WHERE b.Empresa = codigo(@Empresa) AND (b.Anulado = 0 OR trim(coalesce(@Anulados, '0')) = '1')
 ORDER BY b.Desde, b.Orden;
