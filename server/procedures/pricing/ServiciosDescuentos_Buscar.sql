-- ServiciosDescuentos_Buscar(@Descuento, @Conexion)
-- The services of a board search, each with the discount item @Descuento (a
-- combo text: its code counts) when it carries that discount, else empty.
SELECT CAST(trim(coalesce(CAST(@Conexion AS TEXT), '')) AS INT) AS "@Clave", '' AS "@EmpresaBuscada";
@include pricing/_common/Servicios_Buscados.sql;
SELECT b.Servicio AS "Código::varchar(4)",
       strftime('%d/%m/%Y %H:%M', b.Fecha) AS "Fecha::varchar(16)",
       CASE CAST(strftime('%w', b.Fecha) AS INT) WHEN 0 THEN 'Dom' WHEN 1 THEN 'Lun' WHEN 2 THEN 'Mar' WHEN 3 THEN 'Mié'
            WHEN 4 THEN 'Jue' WHEN 5 THEN 'Vie' ELSE 'Sáb' END AS "Dia::varchar(3)",
       b.Ori AS "Ori::varchar(50)", b.Des AS "Des::varchar(50)",
       CASE WHEN EXISTS (SELECT 1 FROM ServiciosDescuentos sd JOIN Descuentos d ON d.Empresa = b.Empresa AND d.Tipo = sd.Tipo
                          WHERE sd.ServicioId = b.ServicioId AND d.Tipo = codigo(@Descuento))
            THEN trim(@Descuento) ELSE '' END AS "Descuento::varchar(50)",
       '' AS "Mensajes::varchar(100)",
       strftime('%m/%d/%Y %H:%M', b.Fecha) AS "FechaSP::varchar(16)"
  FROM ServiciosBuscadosTmp b
 ORDER BY b.Empresa, b.Fecha, b.Servicio;
