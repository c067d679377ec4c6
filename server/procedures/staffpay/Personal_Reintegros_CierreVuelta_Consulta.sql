-- Personal_Reintegros_CierreVuelta_Consulta(@Empresa, @Reintegro)
-- What the trip closing loads: the voucher, the expense parameters it was
-- calculated with (plain column names) and its sections with their close.
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(nullif(trim(coalesce(@Reintegro, '')), '') AS INT) AS "@N";
@include staffpay/_common/ValeConsulta.sql;
SELECT g.* FROM ReintegrosParametros g JOIN PersonalReintegros r ON r.Empresa = g.Empresa AND r.ItemParametro = g.Item
 WHERE r.Empresa = @E AND r.Numero = @N;
SELECT i.IR, i.FR, i.Servicio AS "Serv.", i.EmpresaServicio AS "Emp.",
       strftime('%d/%m/%Y', i.FechaServicio) AS Fecha, strftime('%H:%M', i.FechaServicio) AS Hora,
       i.Desde, i.Hasta,
       coalesce(strftime('%d/%m/%Y', i.Salida), '') AS FechaD, coalesce(strftime('%H:%M', i.Salida), '') AS HoraD,
       coalesce(strftime('%d/%m/%Y', i.Llegada), '') AS FechaH, coalesce(strftime('%H:%M', i.Llegada), '') AS HoraH,
       i.Plantilla, '' AS " ",
       coalesce(strftime('%d/%m/%Y', i.CierreVuelta), '') AS FechaCV, coalesce(strftime('%H:%M', i.CierreVuelta), '') AS HoraCV
  FROM PersonalReintegrosItems i
 WHERE i.Empresa = @E AND i.Numero = @N
 ORDER BY i.Item;
