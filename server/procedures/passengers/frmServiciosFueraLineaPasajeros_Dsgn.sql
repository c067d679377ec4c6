-- frmServiciosFueraLineaPasajeros_Dsgn(@Empresa, @Servicio, @Fecha)
-- The passenger list of an off-line service, one row per stored seat, then
-- the countries of residence, document types, countries of nationality,
-- civil states, and the seat count (the assigned bus's, else its seat map's).
@include passengers/_common/FueraLinea_Clave.sql;
SELECT CAST(p.Butaca AS TEXT) AS "Item::varchar(4)", CAST(p.Butaca AS TEXT) AS "Butaca::varchar(4)",
       p.Nombre AS "Nombre::varchar(60)", coalesce(strftime('%d/%m/%Y', p.FechaNacimiento), '') AS "FechaNacimiento::varchar(10)",
       p.Nacionalidad AS "Nacionalidad::varchar(3)", p.Ocupacion AS "Ocupacion::varchar(50)", p.Sexo AS "Sexo::varchar(1)",
       p.TipoDoc AS "TipoDoc::varchar(3)", p.NroDoc AS "NroDoc::varchar(20)", p.PaisResidencia AS "PaisResidencia::varchar(3)",
       p.EstadoCivil AS "EstadoCivil::varchar(1)", p.Telefono AS "Telefono::varchar(30)"
  FROM ServiciosFueraLineaPasajeros p WHERE p.ServicioId = @ServicioId ORDER BY p.Butaca;
SELECT Pais AS "Codigo::varchar(3)", Descripcion FROM Paises ORDER BY Descripcion;
SELECT Codigo AS "Codigo::varchar(3)", Descripcion FROM DocumentosTipos ORDER BY Codigo;
SELECT Pais AS "Codigo::varchar(3)", Descripcion FROM Paises ORDER BY Descripcion;
SELECT Codigo AS "Codigo::varchar(1)", Descripcion FROM EstadosCiviles ORDER BY Codigo;
SELECT coalesce((SELECT nullif(i.Asientos, 0) FROM Servicios s JOIN Internos i ON i.Empresa = s.EmpresaInterno
                                                                   AND i.Interno = s.Interno
                  WHERE s.ServicioId = @ServicioId),
                (SELECT count(*) FROM Servicios s JOIN DistribucionesButacas b ON b.Empresa = s.Empresa
                                                                               AND b.Distribucion = s.Distribucion
                  WHERE s.ServicioId = @ServicioId AND b.Color <> 255)) AS "Asientos::int"
 WHERE @ServicioId IS NOT NULL;
