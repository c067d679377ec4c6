-- frmPuntosAdicionalesHistorico_Design(@Empresa, @Servicio, @Fecha)
-- The changes of a service's extra points, newest first.
@include pricing/_common/Servicio_Clave.sql;
SELECT strftime('%d/%m/%Y %H:%M', h.Fecha) AS "Fecha::varchar(16)", h.Usuario AS "Usuario::varchar(20)",
       h.PuntosAnteriores AS "Puntos Anteriores::int", h.Puntos AS "Puntos::int"
  FROM ServiciosPuntosAdicionalesHist h
 WHERE h.ServicioId = @ServicioId
 ORDER BY h.Fecha DESC, h.Id DESC;
