-- Servicios_Grilla_TmpLeer6(@Conexion)
-- The services a search of the board wrote under its key, by departure and
-- code: the code, the departure date ("dd/mm/yyyy") and time ("hh:nn").
SELECT CAST(trim(coalesce(@Conexion, '')) AS INT) AS "@Clave";
SELECT s.Servicio AS "Codigo::char(4)",
       strftime('%d/%m/%Y', s.Fecha) AS "Fecha::varchar(10)",
       strftime('%H:%M', s.Fecha) AS "Hora::varchar(5)",
       s.Empresa AS "HD_Empresa::char(3)"
  FROM ServiciosGrillaTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
 WHERE t.Conexion = @Clave
 ORDER BY s.Fecha, s.Empresa, s.Servicio;
