-- The lists, discounts and model row of the model editors' design
-- procedures, for every generation: reads @Empresa, @Modelo and @Nuevo
-- (the procedures' own parameters) and sets @Codigo, @EsNuevo and @E for the
-- calendar sets that follow. The older editors have the current one's
-- controls, hidden where they lack them, so the same sets fill them.
SELECT trim(coalesce(@Modelo, '')) AS "@Codigo",
       trim(coalesce(@Nuevo, '')) = '1' AS "@EsNuevo";
SELECT codigo(@Empresa) AS "@E";
SELECT 'cmbCalidad' AS NombreControl;
SELECT Calidad, Descripcion FROM CalidadesServicios WHERE Empresa = @E ORDER BY Calidad;
SELECT 'cmbCalidadLegal' AS NombreControl;
SELECT Codigo, Descripcion FROM CalidadesLegales ORDER BY Codigo;
SELECT 'cmbServiciosTLegal' AS NombreControl;
SELECT Codigo, Descripcion FROM ServiciosTiposLegales ORDER BY Codigo;
SELECT 'cmbProvincia' AS NombreControl;
SELECT Region, Descripcion FROM Regiones ORDER BY Region;
SELECT 'cmbRecorrido' AS NombreControl;
SELECT printf('%03d', r.Recorrido) AS "Recorrido::varchar(3)", r.Descripcion
  FROM Recorridos r JOIN RecorridosEmpresas e ON e.Recorrido = r.Recorrido AND e.Empresa = @E
 ORDER BY r.Recorrido;
SELECT 'cmbPlanoMicro' AS NombreControl;
SELECT printf('%02d', Distribucion) AS "Distribucion::varchar(2)", Descripcion
  FROM Distribuciones WHERE Empresa = @E ORDER BY Distribucion;
SELECT 'cmbEmpresaTransportista' AS NombreControl;
SELECT Empresa, Nombre FROM Empresas WHERE Activa = 'S' ORDER BY Empresa;
SELECT 'cmbPlantillas' AS NombreControl;
SELECT Codigo, Descripcion FROM Reintegros_Plantillas WHERE Empresa = @E ORDER BY Codigo;
SELECT 'cmbInfoPlantillas' AS NombreControl;
SELECT Codigo, Descripcion FROM Servicios_InfoPlantillas WHERE Empresa = @E ORDER BY Codigo;
SELECT 'cmbLineas' AS NombreControl;
SELECT Linea, Descripcion FROM Lineas WHERE Empresa = @E ORDER BY Linea;
SELECT 'cmbPool' AS NombreControl;
SELECT Pool, Descripcion FROM Pools ORDER BY Pool;
SELECT 'cmbClasesServicios' AS NombreControl;
SELECT Clase, Descripcion FROM ServiciosClases WHERE Empresa = @E ORDER BY Clase;
SELECT 'cmbGruposServicios' AS NombreControl;
SELECT Grupo, Descripcion FROM ServiciosGrupos WHERE Empresa = @E ORDER BY Grupo;
SELECT 'cmbTipoTarifa' AS NombreControl;
SELECT Codigo, Descripcion FROM Tarifarios_Tipos WHERE Empresa = @E ORDER BY Codigo;
SELECT 'grdDescuentos' AS NombreControl;
SELECT d.Tipo AS "Tipo", d.Descripcion AS "Descripción", d.Porcentaje AS "DV_02Porcentaje",
       CASE WHEN md.Tipo IS NULL THEN 0 ELSE 1 END AS "CB_Sel"
  FROM Descuentos d
  LEFT JOIN ModelosDescuentos md ON md.Empresa = d.Empresa AND md.Tipo = d.Tipo AND md.Modelo = @Codigo AND NOT @EsNuevo
 WHERE d.Empresa = @E
 ORDER BY d.Tipo;
SELECT 'FinAsignar' AS NombreControl;
SELECT m.Modelo AS txtCodigo,
       m.Hora AS fpHora,
       coalesce(m.Calidad || ' ', '') AS cmbCalidad,
       coalesce(m.CalidadLegal || ' ', '') AS cmbCalidadLegal,
       CASE WHEN m.Distribucion IS NULL THEN '' ELSE printf('%02d ', m.Distribucion) END AS cmbPlanoMicro,
       CASE WHEN m.Recorrido IS NULL THEN '' ELSE printf('%03d ', m.Recorrido) END AS cmbRecorrido,
       m.TipoServicio || ' ' AS cmbServicioTipo,
       coalesce(m.Provincia || ' ', '') AS cmbProvincia,
       coalesce(m.EmpresaTransportista || ' ', '') AS cmbEmpresaTransportista,
       m.Comentario AS txtComentario,
       m.VigenciaDesde AS txtDesde,
       m.VigenciaHasta AS txtHasta,
       m.HorasPactadas AS HorasPactadas,
       m.KmsPactados AS KmsPactados,
       coalesce(m.PlantillaReintegro || ' ', '') AS cmbPlantillas,
       coalesce(m.Linea || ' ', '') AS cmbLineas,
       m.RestringirPorcentaje AS fpRestringirPorcentaje,
       coalesce(m.TipoServicioLegal || ' ', '') AS cmbServiciosTLegal,
       coalesce(m.Pool || ' ', '') AS cmbPool,
       coalesce(m.InfoPlantilla || ' ', '') AS cmbInfoPlantillas,
       coalesce(m.Grupo || ' ', '') AS cmbGruposServicios,
       m.PuntosAPF AS txtPuntosAPF,
       CASE WHEN @EsNuevo
            THEN coalesce((SELECT OrdenSalida FROM Modelos WHERE Empresa = @E AND Anulado = 0 AND OrdenSalida <> ''
                            GROUP BY OrdenSalida ORDER BY count(*) DESC, OrdenSalida LIMIT 1), '')
            ELSE m.OrdenSalida END AS "txtOrdenSalida::varchar(20)",
       m.CodigoCNRT AS fpCodigoCNRT,
       m.Catering || ' ' AS "cmbCatering::varchar(2)",
       coalesce(m.Clase || ' ', '') AS cmbClasesServicios,
       m.CNRTListaPaxAutom AS chkCNRTListaPaxAutom,
       coalesce(m.TarifaTipo || ' ', '') AS cmbTipoTarifa,
       m.IdOperador AS txtIdOperador,
       m.NroOrdenSalida AS fpNumeroSalida,
       (SELECT count(*) FROM ModelosViandas v WHERE v.Empresa = m.Empresa AND v.Modelo = m.Modelo) AS txtCantViandas,
       m.PVAutomatica AS chkPVAutomatica,
       coalesce((SELECT UtilizaNroOrdenAuto FROM ServiciosEnVentaOpciones WHERE Empresa = @E), '0') AS "OrdenSalidaAuto::varchar(1)"
  FROM (SELECT 1) uno
  LEFT JOIN Modelos m ON NOT @EsNuevo AND m.Empresa = @E AND m.Modelo = @Codigo
 WHERE @EsNuevo OR m.ModeloId IS NOT NULL;
