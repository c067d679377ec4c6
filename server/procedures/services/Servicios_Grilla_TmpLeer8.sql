-- Servicios_Grilla_TmpLeer8(@Conexion)
-- The services a search wrote under its key, with every column of the
-- board's grid, by company, departure and code. Dates and times come as
-- the grid shows them ("dd/mm/yyyy", "hh:nn"); marks as the grid's icon
-- columns know them.
SELECT CAST(trim(coalesce(@Conexion, '')) AS INT) AS "@Clave";
WITH Extremos AS (
    SELECT rp.Recorrido, min(rp.Orden) AS Primero, max(rp.Orden) AS Ultimo FROM RecorridosParadas rp GROUP BY rp.Recorrido
), Asientos AS (
    SELECT Empresa, Distribucion, sum(Asientos) AS Total FROM DistribucionesCalidades GROUP BY Empresa, Distribucion
)
SELECT s.Empresa AS HD_Empresa,
       s.Servicio AS Codigo,
       strftime('%d/%m/%Y', s.Fecha) AS "Fecha::varchar(10)",
       strftime('%H:%M', s.Fecha) AS "Hora::varchar(5)",
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS "FechaLlegada::varchar(16)",
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaOrigen ELSE coalesce(po.Abreviatura, '') END AS "Ori::varchar(50)",
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaDestino ELSE coalesce(pd.Abreviatura, '') END AS "Des::varchar(50)",
       coalesce(a.Total, 0) AS "Tot::int",
       max(coalesce(a.Total, 0) - s.Vendidos, 0) AS "Lib::int",
       coalesce(s.Calidad, '') AS "Cal::varchar(2)",
       s.Estado AS "Est.",
       CASE WHEN s.Notificado = 1 THEN '1' ELSE '0' END AS "Notificado::char(1)",
       coalesce(r.Descripcion, '') AS "Camino::varchar(60)",
       CASE WHEN EXISTS (SELECT 1 FROM ServiciosParadasInhabilitadas i WHERE i.ServicioId = s.ServicioId)
                 OR EXISTS (SELECT 1 FROM ServiciosCombinacionesInhab c WHERE c.ServicioId = s.ServicioId) THEN 'S' ELSE '' END
           AS "Inh.::char(1)",
       coalesce(cs.CalidadLegal, '') AS "CL.::varchar(20)",
       coalesce(ts.Descripcion, '') AS "TL.::varchar(40)",
       CASE WHEN s.Prioritario = 1 THEN '1' ELSE '0' END AS "Prioritario::char(1)",
       CASE WHEN s.Comentario <> '' THEN 'S' ELSE '' END AS "Com.::char(1)",
       CASE WHEN s.Estado IN ('SE', 'VL') THEN ''
            WHEN s.Llegada <= getdate() THEN 'F ' WHEN s.Fecha <= getdate() THEN 'P ' ELSE '' END AS "Cump.::char(2)",
       CASE WHEN s.Promocion <> '' OR EXISTS (SELECT 1 FROM ServiciosTarifariosEspeciales x WHERE x.ServicioId = s.ServicioId)
                 OR EXISTS (SELECT 1 FROM PromocionesPlantillasServicios x JOIN PromocionesPlantillas p
                                ON p.Empresa = x.Empresa AND p.Numero = x.Numero AND p.Estado = 'A'
                             WHERE x.ServicioId = s.ServicioId)
            THEN '1' ELSE '0' END AS "Prom.::char(1)",
       CASE WHEN s.Interno IS NULL THEN '' ELSE printf('%d', s.Interno) END AS "Int::varchar(6)",
       coalesce(s.EmpresaInterno, '') AS "Emp Int::varchar(3)",
       coalesce(c1.Apellido || ', ' || c1.Nombres, '') AS "Chofer1::varchar(80)",
       s.Chofer1Reintegro AS "Chofer1Reintegro::char(1)",
       coalesce(s.EmpresaChofer1, '') AS "Emp Chofer1::varchar(3)",
       coalesce(c2.Apellido || ', ' || c2.Nombres, '') AS "Chofer2::varchar(80)",
       s.Chofer2Reintegro AS "Chofer2Reintegro::char(1)",
       coalesce(s.EmpresaChofer2, '') AS "Emp Chofer2::varchar(3)",
       coalesce(az.Apellido || ', ' || az.Nombres, '') AS "Azafata::varchar(80)",
       s.Azafata1Reintegro AS "Azafata1Reintegro::char(1)",
       coalesce(s.EmpresaAzafata, '') AS "Emp Aza::varchar(3)",
       s.Comentario AS "Comentario::varchar(200)",
       s.Transacciones AS "Trans::int",
       s.Reintegros AS "Reint::char(1)",
       coalesce(s.Linea, '') AS "Linea::varchar(4)",
       CASE WHEN s.Refuerzo = 1 THEN 'R' ELSE '' END AS "HD_Refuerzo::char(1)",
       CASE WHEN s.InfoPlantilla <> '' THEN '1' ELSE '0' END AS "PL::char(1)",
       coalesce(strftime('%d/%m/%Y %H:%M', s.AltaFecha), '') AS "AltaFecha::varchar(16)",
       s.AltaUsuario AS "AltaUsuario::varchar(20)",
       coalesce(s.Grupo, '') AS "Grupo::varchar(6)",
       coalesce(s.Clase, '') AS "Clase::varchar(3)",
       s.Anuncio AS "Anuncio::varchar(200)",
       s.OrdenSalida AS "OrdenSalida::varchar(20)",
       CASE WHEN g.Interno IS NOT NULL THEN '1' ELSE '0' END AS "GPS::char(1)",
       s.Embarque AS "Emb.::char(1)",
       coalesce(strftime('%d/%m/%Y %H:%M', vu.Fecha), '') AS "ServicioVinculadoFecha::varchar(16)",
       coalesce(vu.Servicio, '') AS "ServicioVinculadoCodigo::varchar(4)",
       CASE s.EsIda WHEN 1 THEN 'True' WHEN 0 THEN 'False' ELSE '' END AS "Ida::varchar(5)",
       CASE WHEN s.Especial = 1 THEN 'True' ELSE 'False' END AS "Especial::varchar(5)",
       CASE s.CNRTListaPaxAutom WHEN 1 THEN 'True' WHEN 0 THEN 'False' ELSE '' END AS "CNRTListaPaxAutom::varchar(5)",
       s.CNRTListaEstado AS "CNRTListaEstado::char(1)",
       s.TarifaTipo AS "TarifaTipo::varchar(10)",
       s.VinculacionEstado AS "VinculacionEstado::char(1)",
       coalesce(vi.Servicio, '') AS "VinculacionServicio::varchar(4)",
       coalesce(strftime('%d/%m/%Y %H:%M', vi.Fecha), '') AS "VinculacionServicioFecha::varchar(16)",
       s.ContratoRef AS "ContratoRef::varchar(20)",
       s.ContratoTipoServ AS "ContratoTipoServ::varchar(20)",
       s.CaracteristicaServ AS "CaracteristicaServ::varchar(30)",
       s.Parados AS "Parados::int",
       CASE WHEN s.NroOrdenSalida IS NULL THEN '' ELSE printf('%d', s.NroOrdenSalida) END AS "NroOrdenSalida::varchar(6)",
       s.IdOperador AS "IdOperador::varchar(10)",
       coalesce(s.TipoServicio, '') AS "TipoServicio::varchar(1)",
       s.Estado AS "HD_Est::char(2)",
       CASE WHEN s.Recorrido IS NULL THEN '' ELSE printf('%03d', s.Recorrido) END AS "HD_Camino::varchar(3)",
       CASE WHEN EXISTS (SELECT 1 FROM ServiciosParadasInhabilitadas i WHERE i.ServicioId = s.ServicioId)
                 OR EXISTS (SELECT 1 FROM ServiciosCombinacionesInhab c WHERE c.ServicioId = s.ServicioId) THEN 'S' ELSE 'N' END
           AS "HD_Inh::char(1)",
       s.Comentario AS "HD_Com::varchar(200)",
       CASE WHEN s.Estado IN ('SE', 'VL') THEN ''
            WHEN s.Llegada <= getdate() THEN 'F' WHEN s.Fecha <= getdate() THEN 'P' ELSE '' END AS "HD_Cump::char(1)",
       s.Promocion AS "HD_Prom::varchar(10)",
       coalesce(u.Chasis, '') AS "HD_Chasis::varchar(30)",
       printf('%d', @Clave) AS "HD_Conexion::varchar(12)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "HD_Fecha::varchar(16)",
       s.RedondeoCantidad AS "HD_RedondeoCantidad::int",
       s.RedondeoTipo AS "HD_RedondeoTipo::char(1)",
       coalesce(d.Empresa, '') AS "HD_EmpresaDist::varchar(3)",
       CASE WHEN s.LlevaAzafata = 1 THEN '1' ELSE '0' END AS "HD_LlevaAzafata::char(1)",
       s.IdaVueltaTipo AS "HD_IdaVueltaTipo::varchar(10)",
       s.IdaVuelta AS "HD_IdaVuelta::varchar(10)",
       s.PromocionTipo AS "HD_PromocionTipo::varchar(10)",
       s.Promocion AS "HD_Promocion::varchar(10)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "HD_FechaServicio::varchar(16)",
       coalesce(d.Descripcion, '') AS "HD_DesDist::varchar(50)",
       CASE WHEN s.Distribucion IS NULL THEN '' ELSE printf('%d', s.Distribucion) END AS "HD_CodDist::varchar(6)",
       CASE WHEN s.Azafata IS NULL THEN '' ELSE printf('%d', s.Azafata) END AS "HD_Aza::varchar(8)",
       CASE WHEN s.Chofer2 IS NULL THEN '' ELSE printf('%d', s.Chofer2) END AS "HD_Cho2::varchar(8)",
       CASE WHEN s.Chofer1 IS NULL THEN '' ELSE printf('%d', s.Chofer1) END AS "HD_Cho1::varchar(8)",
       CASE WHEN rr.Ruta IS NULL THEN '' ELSE printf('%d', rr.Ruta) END AS "HD_Ruta::varchar(6)",
       printf('%d', s.KmsPactados) AS "HD_KmsPactados::varchar(8)",
       printf('%d', s.HorasPactadas) AS "HD_HorasPactadas::varchar(8)",
       s.Reintegros AS "HD_Reintegros::char(1)",
       CASE WHEN s.DosConductores = 1 THEN '1' ELSE '0' END AS "HD_DosConductores::char(1)",
       s.InfoPlantilla AS "HD_InfoPlantilla::varchar(10)",
       s.AcuerdoComercial AS "AcuerdoComercial::varchar(20)",
       printf('%d', s.ServicioId) AS "ID::varchar(10)",
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS "HD_FechaLlegada::varchar(16)",
       CASE WHEN s.Estado IN ('FL', 'SE') THEN '1' ELSE '0' END AS "FueraLinea::char(1)",
       CASE WHEN vu.ServicioId IS NULL THEN '' ELSE printf('%d', vu.ServicioId) END AS "ServicioVinculadoId::varchar(10)",
       s.Embarque AS "HD_EMB::char(1)",
       coalesce(vu.Calidad, '') AS "ServicioVinculadoCalidad::varchar(2)"
  FROM ServiciosGrillaTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN Extremos e ON e.Recorrido = s.Recorrido
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = s.Recorrido AND rpo.Orden = e.Primero
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = s.Recorrido AND rpd.Orden = e.Ultimo
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada
  LEFT JOIN Recorridos r ON r.Recorrido = s.Recorrido
  LEFT JOIN RecorridosRutas rr ON rr.Recorrido = s.Recorrido
  LEFT JOIN Asientos a ON a.Empresa = s.Empresa AND a.Distribucion = s.Distribucion
  LEFT JOIN Distribuciones d ON d.Empresa = s.Empresa AND d.Distribucion = s.Distribucion
  LEFT JOIN CalidadesServicios cs ON cs.Empresa = s.Empresa AND cs.Calidad = s.Calidad
  LEFT JOIN TiposDeServicio ts ON ts.TipoServicio = s.TipoServicio
  LEFT JOIN Personal c1 ON c1.Legajo = s.Chofer1
  LEFT JOIN Personal c2 ON c2.Legajo = s.Chofer2
  LEFT JOIN Personal az ON az.Legajo = s.Azafata
  LEFT JOIN Internos u ON u.Empresa = s.Empresa AND u.Interno = s.Interno
  LEFT JOIN InternosGPS g ON g.Empresa = s.Empresa AND g.Interno = s.Interno
  LEFT JOIN Servicios vu ON vu.ServicioId = s.VueltaId
  LEFT JOIN Servicios vi ON vi.ServicioId = s.VinculadoId
 WHERE t.Conexion = @Clave
 ORDER BY s.Empresa, s.Fecha, s.Servicio;
