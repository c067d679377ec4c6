-- The row of a diagram's detail panel for service @Id: one column per label
-- of the panel, named after it. A crew role held by stage crew that
-- changes along the journey has its file number ("TramosC", "TramosI" or
-- the one person's) and no company. @LegajoBarra is the person whose bar
-- was chosen (the staff diagram).
SELECT s.Servicio AS "lblServicio::char(4)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "lblFecha::varchar(16)",
       s.Empresa AS "lblEmpresaServicio::char(3)",
       coalesce(CAST(d.Interno AS TEXT), '') AS "lblInterno::varchar(6)",
       coalesce(d.EmpresaInterno, '') AS "lblEmpresaChasis::varchar(3)",
       d.Chasis AS "lblChasis::varchar(30)",
       coalesce(cs.Descripcion, coalesce(s.Calidad, '')) AS "lblCalidad::varchar(40)",
       coalesce(s.Calidad, '') AS "lblCodCal::varchar(2)",
       coalesce(s.Calidad, '') AS "lblCodCalidad::varchar(2)",
       CASE WHEN d.Chofer1 GLOB 'Tramos*' THEN '' ELSE coalesce((SELECT p.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres
                                                                 FROM Personal p WHERE CAST(p.Legajo AS TEXT) = d.Chofer1), '') END
           AS "lblConductor1::varchar(80)",
       CASE WHEN d.Chofer2 GLOB 'Tramos*' THEN '' ELSE coalesce((SELECT p.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres
                                                                 FROM Personal p WHERE CAST(p.Legajo AS TEXT) = d.Chofer2), '') END
           AS "lblConductor2::varchar(80)",
       CASE WHEN d.Azafata GLOB 'Tramos*' THEN '' ELSE coalesce((SELECT p.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres
                                                                 FROM Personal p WHERE CAST(p.Legajo AS TEXT) = d.Azafata), '') END
           AS "lblAzafata::varchar(80)",
       d.EmpresaChofer1 AS "lblEmpresaCh::varchar(3)", d.EmpresaChofer2 AS "lblEmpresaCh2::varchar(3)",
       d.EmpresaAzafata AS "lblEmpresaAza::varchar(3)",
       d.Chofer1 AS "lblLegConductor1::varchar(10)", d.Chofer2 AS "lblLegConductor2::varchar(10)",
       d.Azafata AS "lblLegAzafata::varchar(10)",
       coalesce(@LegajoBarra, '') AS "lblLegajo::varchar(10)",
       s.Estado AS "lblEstado::char(2)",
       d.LlevaAzafata AS "lblLlevaAzafata::char(1)",
       coalesce(CAST(s.Recorrido AS TEXT), '') AS "lblCodCamino::varchar(6)",
       coalesce((SELECT CAST(sum(dc.Asientos) AS TEXT) FROM DistribucionesCalidades dc
                  WHERE dc.Empresa = s.Empresa AND dc.Distribucion = s.Distribucion), '0') AS "lblCantAsientos::varchar(6)",
       CASE WHEN s.Distribucion IS NULL THEN '' ELSE s.Empresa END AS "lblEmpresaPlano::varchar(3)",
       coalesce(CAST(s.Distribucion AS TEXT), '') AS "lblCodDist::varchar(6)",
       CASE WHEN s.Estado = 'FL' THEN '1' ELSE '0' END AS "lblFueraDeLinea::char(1)",
       CASE WHEN s.VueltaId IS NULL THEN '0' ELSE '1' END AS "lblEsIdaVuelta::char(1)",
       CASE WHEN s.EsIda = 1 THEN '1' ELSE '0' END AS "lblEsIda::char(1)",
       coalesce(v.Servicio, '') AS "lblCodigoServicioVinculado::varchar(4)",
       coalesce(strftime('%d/%m/%Y %H:%M', v.Fecha), '') AS "lblFechaSalidaVinculado::varchar(16)",
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaOrigen ELSE '' END AS "lblFueraOrigen::varchar(50)",
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaDestino ELSE '' END AS "lblFueraDestino::varchar(50)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "lblFueraFechaSalida::varchar(16)",
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS "lblFueraFechaLlegada::varchar(16)"
  FROM Servicios s
  JOIN DiagramaServicios d ON d.ServicioId = s.ServicioId
  LEFT JOIN CalidadesServicios cs ON cs.Empresa = s.Empresa AND cs.Calidad = s.Calidad
  LEFT JOIN Servicios v ON v.ServicioId = s.VueltaId
 WHERE s.ServicioId = @Id;
