-- Servicios_Combinaciones_Parametros_ParadasUpd(@Parada, @Agregar)
-- Adds ("1") or removes ("0") a connection stop. Only a user holding the
-- right over connections may.
@include shell/_common/Usuario_Sesion.sql;
@include admin/_common/DerechoCombinaciones.sql;
INSERT OR IGNORE INTO ServiciosCombinacionesParadas (Parada)
SELECT Parada FROM Paradas WHERE Parada = CAST(@Parada AS INT) AND trim(coalesce(@Agregar, '')) = '1';
DELETE FROM ServiciosCombinacionesParadas WHERE Parada = CAST(@Parada AS INT) AND trim(coalesce(@Agregar, '')) = '0';
