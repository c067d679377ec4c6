-- frmServiciosOrdenSalidaAutomatico_Design(@Empresa, @Servicio, @Fecha, @Cabecera, @NroActual)
-- The departure order number the server would give the dated service at
-- its origin head office (a stop code): its own when it has one, otherwise
-- the next of the day there.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S",
       CAST(nullif(trim(coalesce(@Cabecera, '')), '') AS INT) AS "@Cabecera";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha = fecha(@Fecha)) AS "@Id";
@include services/_common/OrdenSalida_Proximo.sql;
SELECT printf('%d', coalesce(s.NroOrdenSalida, @Proximo)) AS "NroOrdenSalidaAuto::varchar(10)"
  FROM Servicios s WHERE s.ServicioId = @Id;
