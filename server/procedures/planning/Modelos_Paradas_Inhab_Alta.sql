-- Modelos_Paradas_Inhab_Alta(@Empresa, @Servicio, @FechaDesde, @FechaHasta, @Usuario)
-- Takes the session's closed sections of the model as all the sections it
-- closes, in place of those it had (a section sent twice keeps its first
-- row), and gives the same closures to its services leaving from now on (or
-- from @FechaDesde when it is given) that are not deleted. Refused, with
-- nothing changed, for a model that does not exist, a section that does not
-- go forward along its journey, an agency group the company lacks, and a
-- release time that is not a whole number of days, hours or minutes. The
-- rows of the model are taken out of the table.
@include shell/_common/Usuario_Sesion.sql;
@include planning/_common/ModelosParadasInhabTmp.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@M";
SELECT Recorrido AS "@Recorrido" FROM Modelos WHERE Empresa = @E AND Modelo = @M;
SELECT 1 AS "@refuse", 'No existe el modelo ' || @M AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E AND Modelo = @M);
SELECT 2 AS "@refuse", 'El tramo ' || t.Origen || ' - ' || t.Destino || ' no pertenece al recorrido del modelo' AS "@message"
  FROM ModelosParadasInhabTmp t
 WHERE t.Empresa = @E AND t.Modelo = @M
   AND NOT EXISTS (SELECT 1 FROM RecorridosParadas o JOIN RecorridosParadas d ON d.Recorrido = o.Recorrido
                    WHERE o.Recorrido = @Recorrido AND printf('%03d', o.Parada) = t.Origen
                      AND printf('%03d', d.Parada) = t.Destino AND o.Orden < d.Orden)
 ORDER BY t.Orden LIMIT 1;
SELECT 3 AS "@refuse", 'No existe el grupo de agencias ' || t.Grupo AS "@message"
  FROM ModelosParadasInhabTmp t
 WHERE t.Empresa = @E AND t.Modelo = @M AND t.Grupo <> '0'
   AND NOT EXISTS (SELECT 1 FROM AgenciasGrupos g WHERE g.Empresa = @E AND CAST(g.Grupo AS TEXT) = t.Grupo)
 ORDER BY t.Orden LIMIT 1;
SELECT 4 AS "@refuse", 'El tiempo de liberación del tramo ' || t.Origen || ' - ' || t.Destino || ' no es válido' AS "@message"
  FROM ModelosParadasInhabTmp t
 WHERE t.Empresa = @E AND t.Modelo = @M
   AND (t.TiempoTipo NOT IN ('D', 'H', 'M')
        OR NOT (t.TiempoCantidad GLOB '[0-9]*' OR t.TiempoCantidad GLOB '-[0-9]*')
        OR substr(t.TiempoCantidad, 2) GLOB '*[^0-9]*')
 ORDER BY t.Orden LIMIT 1;
DELETE FROM ModelosParadasInhabilitadas WHERE Empresa = @E AND Modelo = @M;
INSERT OR IGNORE INTO ModelosParadasInhabilitadas (Empresa, Modelo, Origen, Destino, Grupo, TiempoCantidad, TiempoTipo,
                                                   AltaUsuario, AltaFecha)
SELECT @E, @M, CAST(t.Origen AS INT), CAST(t.Destino AS INT), CAST(t.Grupo AS INT), CAST(t.TiempoCantidad AS INT),
       t.TiempoTipo, @UsuarioSesion, getdate()
  FROM ModelosParadasInhabTmp t
 WHERE t.Empresa = @E AND t.Modelo = @M
 ORDER BY t.Orden;
-- The model's services from then on get the same closures.
SELECT 0 AS "@UltimoAnterior", @E AS "@TramosEmpresa", @M AS "@TramosModelo",
       coalesce(fecha(nullif(trim(coalesce(@FechaDesde, '')), '')), getdate()) AS "@TramosDesde";
DELETE FROM ServiciosTramosInhabilitados
 WHERE ServicioId IN (SELECT ServicioId FROM Servicios
                       WHERE Empresa = @E AND Servicio = @M AND Fecha >= @TramosDesde AND Estado <> 'SE');
@include planning/_common/Modelos_Tramos_AServicios.sql;
DELETE FROM ModelosParadasInhabTmp WHERE Empresa = @E AND Modelo = @M;
SELECT 0 AS Error, '' AS Mensaje;
