-- frmServiciosFueraLinea_Design2(@Empresa, @Legajo)
-- Design procedure of the off-line service editor: the lists of its nine
-- combos (stops, seat maps, qualities, lines, head offices, classes), then
-- the most copies of one creation, whether the simple mode is offered and
-- whether the return leg may be left out.
SELECT codigo(@Empresa) AS "@Empresa";
SELECT 'cmbOrigenIda' AS NombreControl;
SELECT printf('%03d', Parada) || ' ' || Descripcion AS "Parada::varchar(60)" FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
SELECT 'cmbDestinoIda' AS NombreControl;
SELECT printf('%03d', Parada) || ' ' || Descripcion AS "Parada::varchar(60)" FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
SELECT 'cmbOrigenVta' AS NombreControl;
SELECT printf('%03d', Parada) || ' ' || Descripcion AS "Parada::varchar(60)" FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
SELECT 'cmbDestinoVta' AS NombreControl;
SELECT printf('%03d', Parada) || ' ' || Descripcion AS "Parada::varchar(60)" FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
@include passengers/_common/FueraLinea_Combos.sql;
SELECT 'FinAsignar' AS NombreControl;
@include passengers/_common/FueraLinea_Parametros.sql;
SELECT @MaxCopias AS "MaxCopiaParam::int";
SELECT 1 AS "ModoAltaSiple::bit";
SELECT 0 AS "VueltaNOObligatoria::bit";
