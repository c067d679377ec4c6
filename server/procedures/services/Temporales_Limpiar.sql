-- Temporales_Limpiar()
-- Empties the session's temporary rows of a derived service.
CREATE TEMP TABLE IF NOT EXISTS RecorridosItemsTmp (Orden INT, Parada TEXT, Tiempo INT, Kms REAL, Espera INT);
CREATE TEMP TABLE IF NOT EXISTS FormasPagosServiciosTmp (Empresa TEXT, Forma TEXT, Descuenta TEXT, Acumula TEXT);
CREATE TEMP TABLE IF NOT EXISTS DescuentosServiciosTmp (Empresa TEXT NOT NULL, Tipo TEXT NOT NULL);
CREATE TEMP TABLE IF NOT EXISTS StockTmp (Empresa TEXT, Servicio TEXT, Fecha TEXT, Origen TEXT, Destino TEXT, Asiento TEXT,
                                          Agencia TEXT, Comentario TEXT, TipoStock TEXT);
CREATE TEMP TABLE IF NOT EXISTS ServiciosComentariosTmp (
    Empresa TEXT, Servicio TEXT, Fecha TEXT, AltaFecha TEXT, Usuario TEXT, HojaRuta TEXT, Comentario TEXT,
    Agencia TEXT, Orden INT, Sel TEXT);
DELETE FROM RecorridosItemsTmp;
DELETE FROM FormasPagosServiciosTmp;
DELETE FROM DescuentosServiciosTmp;
DELETE FROM StockTmp;
DELETE FROM ServiciosComentariosTmp;
SELECT 0 AS "@return";
