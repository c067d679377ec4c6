-- frmModelosInhabilitarParadas_Design(@Empresa, @Servicio)
-- Design procedure of a model's closed sections: the stops of its journey in
-- journey order; the company's agency groups with their colours; and the
-- sections the model closes, by their stops' codes, with the agency group
-- (0 every agency) and the release time.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@M";
SELECT Recorrido AS "@Recorrido" FROM Modelos WHERE Empresa = @E AND Modelo = @M;
SELECT printf('%03d', rp.Parada) AS "ParadaCodigo::varchar(3)", p.Descripcion AS "ParadaDescripcion::varchar(50)"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE rp.Recorrido = @Recorrido
 ORDER BY rp.Orden;
@include pricing/_common/Agencias_Grupos.sql;
SELECT printf('%03d', i.Origen) AS "CodOrigen::varchar(3)", printf('%03d', i.Destino) AS "CodDestino::varchar(3)",
       CAST(i.Grupo AS TEXT) AS "CodigoGrupo::varchar(6)", CAST(i.TiempoCantidad AS TEXT) AS "TiempoCantidad::varchar(6)",
       lower(i.TiempoTipo) AS "TiempoTipo::varchar(1)"
  FROM ModelosParadasInhabilitadas i
 WHERE i.Empresa = @E AND i.Modelo = @M
 ORDER BY i.Origen, i.Destino;
