-- frmServiciosDatosMod_Design5(@Empresa, @Servicio, @Fecha)
-- Design procedure of the service data editor: the lists of qualities, legal
-- qualities, provinces, carriers and legal service types, the header texts
-- of the service, and after "FinAsignar" the service's current values by
-- control name.
-- The departure comes as the board's grid holds it, "dd/mm/yyyy hh:nn".
@include services/_common/Salida_Tablero.sql;
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND Fecha = @Salida;
SELECT 'cmbCalidad' AS NombreControl;
SELECT Calidad, Descripcion FROM CalidadesServicios WHERE Empresa = trim(@Empresa) ORDER BY Calidad;
SELECT 'cmbCalidadLegal' AS NombreControl;
SELECT Codigo, Descripcion FROM CalidadesLegales ORDER BY Codigo;
SELECT 'cmbProvincia' AS NombreControl;
SELECT Region, Descripcion FROM Regiones ORDER BY Descripcion;
SELECT 'cmbEmpresaTransportista' AS NombreControl;
SELECT Empresa, Nombre FROM Empresas WHERE Activa = 'S' ORDER BY Empresa;
SELECT 'cmbServiciosTLegal' AS NombreControl;
SELECT Codigo, Descripcion FROM ServiciosTiposLegales ORDER BY Codigo;
SELECT 'AsignarDatos' AS NombreControl;
SELECT s.Empresa || ' ' || coalesce(e.Nombre, '') AS txtEmpresa, s.Servicio AS txtServicio,
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS txtHora,
       od.Origen AS txtOrigen, od.Destino AS txtDestino,
       trim(coalesce(s.Calidad, '') || ' ' || coalesce(cs.Descripcion, '')) AS txtCalidad
  FROM Servicios s
  LEFT JOIN Empresas e ON e.Empresa = s.Empresa
  LEFT JOIN CalidadesServicios cs ON cs.Empresa = s.Empresa AND cs.Calidad = s.Calidad
  JOIN ServiciosOrigenDestino od ON od.ServicioId = s.ServicioId
 WHERE s.ServicioId = @ServicioId;
SELECT 'FinAsignar' AS NombreControl;
SELECT CASE WHEN coalesce(s.Calidad, '') = '' THEN '' ELSE s.Calidad || ' ' END AS cmbCalidad,
       coalesce(nullif(s.CalidadLegal, ''), l.Codigo, '') || ' ' AS cmbCalidadLegal,
       s.ServicioTipo || ' ' AS cmbServicioTipo,
       CASE WHEN s.Provincia = '' THEN '' ELSE s.Provincia || ' ' END AS cmbProvincia,
       CASE WHEN s.EmpresaTransportista = '' THEN '' ELSE s.EmpresaTransportista || ' ' END AS cmbEmpresaTransportista,
       CASE WHEN s.TipoLegal = '' THEN '' ELSE s.TipoLegal || ' ' END AS cmbServiciosTLegal,
       s.RestriccionPorcentaje AS "fpRestringirPorcentaje::int",
       coalesce(s.CNRTListaPaxAutom, 0) AS "chkCNRTListaPaxAutom::int",
       s.IdOperador AS txtIdOperador
  FROM Servicios s
  LEFT JOIN CalidadesServicios q ON q.Empresa = s.Empresa AND q.Calidad = s.Calidad
  LEFT JOIN CalidadesLegales l ON l.Descripcion = q.CalidadLegal
 WHERE s.ServicioId = @ServicioId;
