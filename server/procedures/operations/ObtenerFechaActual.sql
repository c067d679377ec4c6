-- ObtenerFechaActual()
-- The server's date and time.
SELECT strftime('%d/%m/%Y %H:%M:%S', getdate()) AS DiaHoraActual;
