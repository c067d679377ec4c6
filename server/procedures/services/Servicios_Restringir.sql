-- Servicios_Restringir(@Empresa, @Usuario)
-- Takes over the session's changed percentages and agency marks.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/AgenciasRestriccionTmp.sql;
@include services/_common/ServiciosRestriccionTmp.sql;
SELECT 1 AS "@refuse", 'El porcentaje debe estar entre 0 y 100' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ServiciosRestriccionTmp WHERE Porcentaje < 0 OR Porcentaje > 100);
SELECT 2 AS "@refuse", 'El servicio ' || t.Servicio || ' ya no existe' AS "@message"
  FROM ServiciosRestriccionTmp t
 WHERE NOT EXISTS (SELECT 1 FROM Servicios s WHERE s.Empresa = t.Empresa AND s.Servicio = t.Servicio AND s.Fecha = t.Fecha)
 LIMIT 1;
INSERT OR REPLACE INTO ServiciosRestriccion (ServicioId, Porcentaje, Usuario, Fecha)
SELECT s.ServicioId, t.Porcentaje, @UsuarioSesion, getdate()
  FROM ServiciosRestriccionTmp t JOIN Servicios s ON s.Empresa = t.Empresa AND s.Servicio = t.Servicio AND s.Fecha = t.Fecha;
UPDATE Servicios SET RestriccionPorcentaje = CAST(round((SELECT t.Porcentaje FROM ServiciosRestriccionTmp t
        WHERE t.Empresa = Servicios.Empresa AND t.Servicio = Servicios.Servicio AND t.Fecha = Servicios.Fecha)) AS INT)
 WHERE EXISTS (SELECT 1 FROM ServiciosRestriccionTmp t
                WHERE t.Empresa = Servicios.Empresa AND t.Servicio = Servicios.Servicio AND t.Fecha = Servicios.Fecha);
INSERT OR REPLACE INTO AgenciasRestriccion (Empresa, Agencia, Restringir, Usuario, Fecha)
SELECT Empresa, Agencia, Restringir, @UsuarioSesion, getdate() FROM AgenciasRestriccionTmp;
DELETE FROM ServiciosRestriccionTmp;
DELETE FROM AgenciasRestriccionTmp;
SELECT 0 AS Error, 'Los cambios se grabaron correctamente' AS Mensaje;
