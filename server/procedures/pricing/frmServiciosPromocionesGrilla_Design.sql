-- frmServiciosPromocionesGrilla_Design(@EmpresaUsuario, @Legajo)
-- The lists of the promotion template list: the companies the user may work
-- with and the stops of the journeys (code "%03d" and name).
SELECT @EmpresaUsuario AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
SELECT 'cmbEmpresa' AS NombreControl;
@include ui/_common/Empresas_Usuario.sql;
SELECT 'cmbOrigen' AS NombreControl;
SELECT printf('%03d', p.Parada) AS "Parada::varchar(5)", p.Descripcion
  FROM Paradas p
 WHERE p.Activa = 'S' AND p.Parada IN (SELECT rp.Parada FROM RecorridosParadas rp)
 ORDER BY p.Descripcion;
SELECT 'FinAsignar' AS NombreControl;
