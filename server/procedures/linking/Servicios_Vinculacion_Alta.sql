-- Servicios_Vinculacion_Alta(@Empresa, @Servicio1, @Fecha1, @Servicio2, @Fecha2, @Agencia, @Usuario, @Butacas1, @Butacas2)
-- Stores the pre-link of two dated services that share one coach. @Butacas1
-- are the seats of service 1 that service 2 uses, @Butacas2 those of
-- service 2 that service 1 uses (seat numbers of three digits or more, one
-- after the other); each service holds its list as stock of @Agencia marked
-- for the pre-link. Refused as Servicios_Vinculacion_Validar refuses, when a
-- list is empty or malformed, when a service would give away a seat it
-- sold, reserved or stocked, and when both would give away one seat. One
-- Error/Mensaje row.
@include shell/_common/Usuario_Sesion.sql;
@include linking/_common/VinculacionNueva.sql;
SELECT 6 AS "@refuse", 'No hay butacas seleccionadas en alguno de los Servicios.' AS "@message"
 WHERE trim(coalesce(@Butacas1, '')) = '' OR trim(coalesce(@Butacas2, '')) = '';
SELECT trim(@Butacas1) AS "@Lista1A", trim(@Butacas2) AS "@Lista2A", '' AS "@Lista1B", '' AS "@Lista2B";
@include linking/_common/ListasButacas.sql;
SELECT 7 AS "@refuse", 'La butaca ' || l.Butaca || ' del servicio ' || trim(x.Servicio) || ' está ocupada' AS "@message"
  FROM ListasButacasTmp l
  JOIN (SELECT '1A' AS Lista, @S1 AS Id, @Servicio1 AS Servicio UNION ALL SELECT '2A', @S2, @Servicio2) x ON x.Lista = l.Lista
 WHERE EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = x.Id AND t.Butaca = l.Butaca)
    OR EXISTS (SELECT 1 FROM ServiciosButacas k WHERE k.ServicioId = x.Id AND k.Butaca = l.Butaca AND k.AgenciaStock IS NOT NULL)
 ORDER BY l.Lista, l.rowid
 LIMIT 1;
SELECT 8 AS "@refuse", 'La butaca ' || a.Butaca || ' no queda para ninguno de los dos servicios' AS "@message"
  FROM ListasButacasTmp a JOIN ListasButacasTmp b ON b.Butaca = a.Butaca AND b.Lista <> a.Lista
 LIMIT 1;
@include linking/_common/DivisionTmp.sql;
INSERT INTO DivisionTmp SELECT CASE WHEN Lista = '1A' THEN @S1 ELSE @S2 END, Butaca FROM ListasButacasTmp;
@include linking/_common/DivisionGuardar.sql;
INSERT INTO ServiciosVinculaciones (Empresa, Servicio1Id, Servicio2Id, Tipo, ParadaDesde, AltaFecha, AltaUsuario)
SELECT @E, @S1, @S2, 'P',
       (SELECT rp.Parada FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
         WHERE s.ServicioId = @S2 ORDER BY rp.Orden LIMIT 1),
       getdate(), @UsuarioSesion;
UPDATE Servicios SET VinculacionEstado = 'P', VinculadoId = @S2 WHERE ServicioId = @S1;
UPDATE Servicios SET VinculacionEstado = 'P', VinculadoId = @S1 WHERE ServicioId = @S2;
DELETE FROM ListasButacasTmp;
SELECT 0 AS Error, '' AS Mensaje;
