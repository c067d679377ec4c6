-- Unidades_Asignacion_Grilla5(@EmpresaSeleccionada, @Cantidad, @Servicio, @Fecha, @Empresa, @Cabecera)
-- The buses that may be given a service (its code and departure; of the
-- selected company, or of the chosen one, when two companies have a service
-- of that code then): the available buses of the chosen company and traffic
-- head (combo texts, empty for all). Each row says whether its technical
-- inspection and insurance are valid on the departure day (Tec, Seg: 0 no
-- date, 1 valid, 2 expired), whether its last service leaves it away from the
-- service's first stop (DistintasCabeceras) and whether it suits the service
-- (Cumple: enough seats, the service's class, agreed kilometres for its
-- length, no other service at that time and valid papers where the company
-- checks them). The suitable buses come first.
SELECT codigo(@Empresa)
           AS "@EmpresaBus",
       codigo(@EmpresaSeleccionada) AS "@EmpresaSel",
       codigo(@Cabecera)
           AS "@CabeceraBus",
       CAST(trim(coalesce(@Cantidad, '')) AS INT) AS "@Asientos";
SELECT s.ServicioId AS "@ServicioId", s.Empresa AS "@EmpresaServicio", s.Fecha AS "@Salida",
       coalesce(s.Llegada, s.Fecha) AS "@Llegada", coalesce(s.Calidad, '') AS "@Calidad", s.VinculadoId AS "@VinculadoId",
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) AS "@Origen",
       CASE WHEN s.KmsPactados > 0 THEN s.KmsPactados
            ELSE coalesce((SELECT max(h.Kms) FROM RecorridosHorarios h WHERE h.Recorrido = s.Recorrido), 0) END AS "@Kms"
  FROM Servicios s
 WHERE s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(@Fecha)
 ORDER BY s.Empresa = @EmpresaSel DESC, s.Empresa = @EmpresaBus DESC, s.Empresa
 LIMIT 1;
SELECT coalesce(o.VerificarTecnica, 'S') AS "@VerificarTecnica", coalesce(o.VerificarSeguro, 'S') AS "@VerificarSeguro",
       coalesce(o.ResaltarCabeceras, '0') AS "@ResaltarCabeceras"
  FROM (SELECT 1) x LEFT JOIN UnidadesAsignacionOpciones o ON o.Empresa = @EmpresaServicio;
WITH Buses AS (
    SELECT i.Empresa, i.Interno, i.Chasis, i.Distribucion, coalesce(i.Calidad, '') AS Calidad, i.KmsPactados,
           i.Asientos, i.VtoTecnica, i.VtoSeguro, i.Linea, c.Agencia AS Cabecera, a.Parada AS ParadaCabecera,
           (SELECT p.ServicioId FROM Servicios p
             WHERE p.EmpresaInterno = i.Empresa AND p.Interno = i.Interno AND p.Estado <> 'SE'
               AND p.ServicioId <> @ServicioId AND coalesce(p.Llegada, p.Fecha) <= @Salida
             ORDER BY coalesce(p.Llegada, p.Fecha) DESC LIMIT 1) AS Anterior,
           EXISTS (SELECT 1 FROM Servicios p
                    WHERE p.EmpresaInterno = i.Empresa AND p.Interno = i.Interno AND p.Estado <> 'SE'
                      AND p.ServicioId <> @ServicioId AND p.ServicioId IS NOT @VinculadoId
                      AND p.Fecha < @Llegada AND coalesce(p.Llegada, p.Fecha) > @Salida) AS Superpuesto
      FROM Internos i
      JOIN MicrosEstados e ON e.Descripcion = i.Estado AND e.Disponible = 1
      LEFT JOIN Agencias_CabecerasTrafico c ON c.Id = i.CabeceraId
      LEFT JOIN Agencias a ON a.Agencia = c.Agencia
     WHERE @ServicioId IS NOT NULL
       AND (@EmpresaBus = '' OR i.Empresa = @EmpresaBus)
       AND (@CabeceraBus = '' OR c.Agencia = @CabeceraBus)
), Marcadas AS (
    SELECT b.*,
           CASE WHEN b.VtoTecnica IS NULL THEN '0' WHEN b.VtoTecnica >= date(@Salida) THEN '1' ELSE '2' END AS Tec,
           CASE WHEN b.VtoSeguro IS NULL THEN '0' WHEN b.VtoSeguro >= date(@Salida) THEN '1' ELSE '2' END AS Seg,
           CASE WHEN b.Anterior IS NULL THEN b.ParadaCabecera
                ELSE (SELECT rp.Parada FROM Servicios p JOIN RecorridosParadas rp ON rp.Recorrido = p.Recorrido
                       WHERE p.ServicioId = b.Anterior ORDER BY rp.Orden DESC LIMIT 1) END AS Ubicacion,
           CASE WHEN instr(b.Calidad, '-') > 0 THEN substr(b.Calidad, 1, instr(b.Calidad, '-') - 1) ELSE b.Calidad END
               AS Calidad1,
           CASE WHEN instr(b.Calidad, '-') > 0 THEN substr(b.Calidad, instr(b.Calidad, '-') + 1) END AS Calidad2
      FROM Buses b
), Juzgadas AS (
    SELECT m.*,
           CASE WHEN @Origen IS NOT NULL AND m.Ubicacion IS NOT NULL AND m.Ubicacion <> @Origen THEN '1' ELSE '0' END
               AS DistintasCabeceras,
           CASE WHEN m.Asientos >= coalesce(@Asientos, 0) AND m.Calidad = @Calidad AND NOT m.Superpuesto
                     AND (m.KmsPactados = 0 OR m.KmsPactados >= @Kms)
                     AND (@VerificarTecnica = 'N' OR m.Tec <> '2') AND (@VerificarSeguro = 'N' OR m.Seg <> '2')
                THEN '1' ELSE '0' END AS Cumple
      FROM Marcadas m
)
SELECT printf('%d', j.Interno) AS "IntNro::varchar(6)",
       j.Chasis AS "ChaNro::varchar(30)",
       j.Tec AS "Tec::char(1)",
       j.Seg AS "Seg::char(1)",
       coalesce(printf('%03d', j.Distribucion) || ' ' || d.Descripcion, '') AS "Distribucion::varchar(60)",
       j.Asientos,
       CASE WHEN j.Calidad2 IS NULL THEN coalesce(c1.Descripcion, j.Calidad)
            ELSE coalesce(c1.Descripcion, j.Calidad1) || ' / ' || coalesce(c2.Descripcion, j.Calidad2) END
           AS "Calidad::varchar(60)",
       j.KmsPactados AS "KmsPactados::int",
       coalesce(j.Cabecera, '') AS "Cabecera::varchar(6)",
       coalesce(pu.Descripcion, '') AS "Ubicación::varchar(50)",
       coalesce(pa.Servicio || ' ' || strftime('%d/%m %H:%M', coalesce(pa.Llegada, pa.Fecha)), '')
           AS "Último Servicio::varchar(20)",
       CASE WHEN j.Superpuesto THEN 'Sí' ELSE '' END AS "Superpuesta::varchar(2)",
       coalesce(j.Linea, '') AS "Línea::varchar(4)",
       j.Empresa AS "Emp::char(3)",
       j.Calidad AS "HD_CalidadCodigo::varchar(10)",
       j.DistintasCabeceras AS "HD_DistintasCabeceras::char(1)",
       j.Cumple AS "HD_Cumple::char(1)",
       @VerificarTecnica AS "HD_VerificarTecnica::char(1)",
       @VerificarSeguro AS "HD_VerificarSeguro::char(1)",
       @ResaltarCabeceras AS "HD_ResaltarCabeceras::char(1)"
  FROM Juzgadas j
  LEFT JOIN Distribuciones d ON d.Empresa = j.Empresa AND d.Distribucion = j.Distribucion
  LEFT JOIN CalidadesServicios c1 ON c1.Empresa = j.Empresa AND c1.Calidad = j.Calidad1
  LEFT JOIN CalidadesServicios c2 ON c2.Empresa = j.Empresa AND c2.Calidad = j.Calidad2
  LEFT JOIN Paradas pu ON pu.Parada = j.Ubicacion
  LEFT JOIN Servicios pa ON pa.ServicioId = j.Anterior
 ORDER BY j.Cumple DESC, j.DistintasCabeceras, j.Empresa, j.Interno;
