-- frmBoletosEmbarcados_Design9(@EmpresaSesion, @Legajo, @Empresa, @Servicio, @Fecha)
-- What the boarding window of a service loads, in eleven result sets: the
-- switchable columns the service's company shows, the companies, the
-- agencies, the stops, the service's seats with their quality, the issuing
-- companies outside the system, each company's checks of open tickets, the
-- service's qualities, its first and last stops, and its boarded list with
-- who changed it last. A service that does not exist gives empty sets.
@include passengers/_common/Embarcados_Servicio.sql;
@include passengers/_common/EmbarcadosButacasTmp.sql;
SELECT Columna, CASE WHEN Visible = 1 THEN 1 ELSE 0 END AS "Visible::int"
  FROM EmbarcadosParametrosColumnas WHERE Empresa = coalesce(@EmpresaServicio, codigo(@Empresa)) ORDER BY Orden;
SELECT Empresa AS Codigo, Nombre AS Descripcion FROM Empresas WHERE Activa = 'S' ORDER BY Empresa;
SELECT Agencia AS Codigo, Nombre AS Descripcion FROM Agencias WHERE Activa = 'S' ORDER BY Agencia;
SELECT CAST(Parada AS TEXT) AS Codigo, Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Parada;
SELECT t.Butaca AS Butaca,
       trim(t.Calidad) || coalesce(' ' || (SELECT trim(c.Descripcion) FROM CalidadesServicios c
                                             WHERE c.Empresa = @EmpresaServicio AND c.Calidad = t.Calidad), '') AS DescCalidad
  FROM EmbarcadosButacasTmp t ORDER BY t.Butaca;
SELECT Codigo, Descripcion FROM EmpresasEmisorasExternas ORDER BY Codigo;
SELECT Empresa, CAST(ValidaParada AS TEXT) AS ValidaParada, CAST(ValidaSentido AS TEXT) AS ValidaSentido,
       CAST(ValidaCalidad AS TEXT) AS ValidaCalidad
  FROM EmbarcadosValidaciones ORDER BY Empresa;
SELECT DISTINCT Calidad AS CodigoCalidad FROM (
    SELECT @CalidadServicio AS Calidad WHERE @ServicioId IS NOT NULL
    UNION SELECT Calidad FROM EmbarcadosButacasTmp)
 WHERE trim(coalesce(Calidad, '')) <> '' ORDER BY 1;
SELECT @OrigenServicio AS Origen, @DestinoServicio AS Destino WHERE @ServicioId IS NOT NULL;
@include passengers/_common/Embarcados_Lista.sql;
