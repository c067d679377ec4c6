-- The lists of the off-line editors' combos for company @Empresa, after the
-- control each one fills (rows for the control loader): seat maps, qualities,
-- lines, traffic head offices and service classes. Reads @Empresa.
SELECT 'cmbPlanoMicro' AS NombreControl;
SELECT printf('%03d', Distribucion) || ' ' || Descripcion AS "Plano::varchar(60)" FROM Distribuciones
 WHERE Empresa = @Empresa ORDER BY Distribucion;
SELECT 'cmbCalidades' AS NombreControl;
SELECT trim(Calidad) || ' ' || Descripcion AS "Calidad::varchar(60)" FROM CalidadesServicios
 WHERE Empresa = @Empresa ORDER BY Calidad;
SELECT 'cmbLinea' AS NombreControl;
SELECT trim(Linea) || ' ' || Descripcion AS "Linea::varchar(60)" FROM Lineas WHERE Empresa = @Empresa ORDER BY Linea;
SELECT 'cboCabTrafico' AS NombreControl;
SELECT trim(a.Agencia) || ' ' || a.Nombre AS "Cabecera::varchar(60)"
  FROM Agencias_CabecerasTrafico c JOIN Agencias a ON a.Agencia = c.Agencia
 WHERE c.Empresa = @Empresa AND c.Activa = 'S' ORDER BY a.Agencia;
SELECT 'cmbServicioClase' AS NombreControl;
SELECT trim(Clase) || ' ' || Descripcion AS "Clase::varchar(60)" FROM ServiciosClases WHERE Empresa = @Empresa ORDER BY Clase;
