-- frmServiciosPromociones2_Design(@Empresa)
-- The lists of the promotion template editor of a company (a combo text: its
-- code counts): its lines, its service qualities and the stops of the
-- journeys its services run (code "%03d" and name). Every opening starts
-- with no services found and no stretch agencies in the session.
@include pricing/_common/PromosServiciosTmp.sql;
@include pricing/_common/PromosAgenciasTramosTmp.sql;
DELETE FROM PromosServiciosTmp;
DELETE FROM PromosAgenciasTramosTmp;
SELECT codigo(@Empresa) AS "@EmpresaPromo";
SELECT 'cmbLineas' AS NombreControl;
SELECT Linea, Descripcion FROM Lineas WHERE Empresa = @EmpresaPromo ORDER BY Linea;
SELECT 'cmbCalidades' AS NombreControl;
SELECT Calidad, Descripcion FROM CalidadesServicios WHERE Empresa = @EmpresaPromo ORDER BY Calidad;
SELECT 'cmbOrigen' AS NombreControl;
SELECT printf('%03d', p.Parada) AS "Parada::varchar(5)", p.Descripcion
  FROM Paradas p
 WHERE p.Parada IN (SELECT rp.Parada FROM RecorridosParadas rp
                     WHERE rp.Recorrido IN (SELECT DISTINCT Recorrido FROM Servicios WHERE Empresa = @EmpresaPromo))
 ORDER BY p.Descripcion;
SELECT 'FinAsignar' AS NombreControl;
