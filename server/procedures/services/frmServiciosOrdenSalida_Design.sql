-- frmServiciosOrdenSalida_Design(@Empresa)
-- The company's services of the board's last search on this connection with
-- their departure order (the text of the bay they leave from), and the
-- text most of them carry, to start the dialog's field with.
SELECT codigo(@Empresa) AS "@E";
@include services/_common/AsignacionServicios.sql;
SELECT a.Servicio AS "Codigo::varchar(4)", a.Dia AS "Dia::varchar(3)", a.FechaTexto AS "Fecha::varchar(10)",
       a.Hora AS "Hora::varchar(5)", a.Ori AS "Ori::varchar(10)", a.Des AS "Des::varchar(10)",
       a.Estado AS "Est.::varchar(2)", a.OrdenSalida AS "OrdenSalida::varchar(10)"
  FROM AsignacionServiciosTmp a
 WHERE a.Empresa = @E
 ORDER BY a.Fecha, a.Servicio;
SELECT coalesce((SELECT OrdenSalida FROM AsignacionServiciosTmp WHERE Empresa = @E AND OrdenSalida <> ''
                  GROUP BY OrdenSalida ORDER BY count(*) DESC, OrdenSalida LIMIT 1), '') AS "TxtOrdenSalida::varchar(10)";
