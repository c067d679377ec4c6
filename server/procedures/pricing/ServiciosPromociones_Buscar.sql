-- ServiciosPromociones_Buscar(@Empresa, @Promocion, @Conexion)
-- The services of a board search of a company (a combo text: its code counts),
-- each with the active promotion it carries as its item text ("number - name"),
-- empty when it carries none. @Promocion names the promotion looked for.
SELECT CAST(trim(coalesce(CAST(@Conexion AS TEXT), '')) AS INT) AS "@Clave", codigo(@Empresa) AS "@EmpresaBuscada";
@include pricing/_common/Servicios_Buscados.sql;
SELECT b.Servicio AS "Código::varchar(4)",
       strftime('%d/%m/%Y %H:%M', b.Fecha) AS "Fecha::varchar(16)",
       CASE CAST(strftime('%w', b.Fecha) AS INT) WHEN 0 THEN 'Dom' WHEN 1 THEN 'Lun' WHEN 2 THEN 'Mar' WHEN 3 THEN 'Mié'
            WHEN 4 THEN 'Jue' WHEN 5 THEN 'Vie' ELSE 'Sáb' END AS "Dia::varchar(3)",
       b.Ori AS "Ori::varchar(50)", b.Des AS "Des::varchar(50)",
       coalesce((SELECT printf('%d', t.TarifarioId) || ' - ' || t.Nombre FROM ServiciosTarifariosEspeciales st
                   JOIN TarifariosEspeciales t ON t.TarifarioId = st.TarifarioId
                  WHERE st.ServicioId = b.ServicioId), '') AS "Promoción::varchar(60)",
       '' AS "Mensajes::varchar(100)",
       strftime('%m/%d/%Y %H:%M', b.Fecha) AS "FechaSP::varchar(16)"
  FROM ServiciosBuscadosTmp b
 ORDER BY b.Empresa, b.Fecha, b.Servicio;
