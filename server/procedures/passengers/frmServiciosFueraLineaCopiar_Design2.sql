-- frmServiciosFueraLineaCopiar_Design2(@Empresa, @Servicio, @Fecha)
-- The off-line service to copy: its id, legs with dates ("dd/mm/yyyy") and
-- times ("hh:mm"), the most copies of one day and whether it is of the new
-- format.
@include passengers/_common/FueraLinea_Clave.sql;
SELECT codigo(@Empresa) AS "@Empresa";
@include passengers/_common/FueraLinea_Parametros.sql;
SELECT s.ServicioId AS "ServicioFueraLineaId::int", s.Empresa,
       coalesce(nullif(f.IdaOrigen, ''), s.FueraLineaOrigen) AS "IdaOrigen::varchar(60)",
       coalesce(nullif(f.IdaDestino, ''), s.FueraLineaDestino) AS "IdaDestino::varchar(60)",
       strftime('%d/%m/%Y', s.Fecha) AS "FechaIdaOrigen::varchar(10)", strftime('%H:%M', s.Fecha) AS "HoraIdaOrigen::varchar(5)",
       coalesce(strftime('%d/%m/%Y', coalesce(f.IdaLlegada, s.Llegada)), '') AS "FechaIdaDestino::varchar(10)",
       coalesce(strftime('%H:%M', coalesce(f.IdaLlegada, s.Llegada)), '') AS "HoraIdaDestino::varchar(5)",
       coalesce(f.VueltaOrigen, '') AS "Vueltaorigen::varchar(60)", coalesce(f.VueltaDestino, '') AS "VueltaDestino::varchar(60)",
       coalesce(strftime('%d/%m/%Y', f.VueltaSalida), '') AS "FechaVueltaOrigen::varchar(10)",
       coalesce(strftime('%H:%M', f.VueltaSalida), '') AS "HoraVueltaOrigen::varchar(5)",
       coalesce(strftime('%d/%m/%Y', f.VueltaLlegada), '') AS "FechaVueltaDestino::varchar(10)",
       coalesce(strftime('%H:%M', f.VueltaLlegada), '') AS "HoraVueltaDestino::varchar(5)",
       @MaxCopias AS "ParametroMaxCopiaFL::int",
       CASE WHEN t.FormatoNuevo = '1' THEN '1' ELSE '0' END AS "NuevoFormatoFL::char(1)"
  FROM Servicios s
  LEFT JOIN ServiciosFueraLinea f ON f.ServicioId = s.ServicioId
  LEFT JOIN ServiciosFueraLineaFormatos t ON t.ServicioId = s.ServicioId
 WHERE s.ServicioId = @ServicioId;
