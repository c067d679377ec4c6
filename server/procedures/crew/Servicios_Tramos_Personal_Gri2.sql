-- Servicios_Tramos_Personal_Gri2(@EmpresaServicio, @Servicio, @Fecha)
-- The stages of a dated service in journey order with the crew of each.
@include crew/_common/Servicio_Fechado.sql;
SELECT Orden AS "Orden::int", Origen AS "Origen::varchar(3)", Destino AS "Destino::varchar(3)",
       C1 AS "1::varchar(13)", C2 AS "2::varchar(13)", AZ AS "A::varchar(13)",
       DatosC1 AS "Datos Conductor 1::varchar(80)", DatosC2 AS "Datos Conductor 2::varchar(80)",
       DatosAZ AS "Datos Auxiliar::varchar(80)", DescOrigen AS "DescOrigen::varchar(50)", DescDestino AS "DescDestino::varchar(50)"
  FROM ServiciosTramos WHERE ServicioId = @Id ORDER BY Orden;
