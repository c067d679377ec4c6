-- frmServiciosInhabilitarPNuevo_Design(@Empresa, @Servicio, @Fecha)
-- The stop-closing dialog of a dated service: the stops of its journey in
-- order, the company's agency groups, and the sections closed for sale
-- (origin and destination stop codes, group, release quantity and unit).
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@Fecha) AS "@F";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha = @F) AS "@Id";
SELECT printf('%03d', p.Parada) AS "ParadaCodigo::char(3)", p.Descripcion AS "ParadaDescripcion::varchar(50)"
  FROM Servicios s
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE s.ServicioId = @Id
 ORDER BY rp.Orden;
@include pricing/_common/Agencias_Grupos.sql;
SELECT printf('%03d', c.ParadaOrigen) AS "CodOrigen::char(3)", printf('%03d', c.ParadaDestino) AS "CodDestino::char(3)",
       c.Grupo AS "CodigoGrupo::varchar(6)", printf('%d', c.TiempoCantidad) AS "TiempoCantidad::varchar(6)",
       c.TiempoTipo AS "TiempoTipo::char(1)"
  FROM ServiciosCombinacionesInhab c
 WHERE c.ServicioId = @Id
 ORDER BY c.ParadaOrigen, c.ParadaDestino;
