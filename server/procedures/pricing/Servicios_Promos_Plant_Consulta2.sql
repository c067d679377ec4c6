-- Servicios_Promos_Plant_Consulta2(@Empresa, @Numero)
-- Template @Numero of a company (a combo text: its code counts): its header
-- (no row and nothing more when there is none); then the services it covers
-- and its stretch matrix (the dimension row and the stretches). The
-- session's services and stretch agencies become the template's.
@include pricing/_common/PromosServiciosTmp.sql;
@include pricing/_common/PromosAgenciasTramosTmp.sql;
SELECT codigo(@Empresa) AS "@EmpresaPromo",
       CAST(coalesce(nullif(trim(coalesce(@Numero, '')), ''), '0') AS INT) AS "@NumeroPromo";
SELECT p.Nombre AS "Nombre::varchar(50)", p.Comentario AS "Comentario::varchar(200)", p.Estado AS "Estado::char(1)",
       p.Version AS "Version::int", p.AltaUsuario AS "AltaUsuario::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', p.AltaFecha), '') AS "AltaFecha::varchar(16)",
       strftime('%d/%m/%Y', p.FechaDesde) AS "FechaDesde::varchar(10)",
       strftime('%d/%m/%Y', p.FechaHasta) AS "FechaHasta::varchar(10)",
       p.HoraDesde, p.HoraHasta, p.Domingo, p.Lunes, p.Martes, p.Miercoles, p.Jueves, p.Viernes, p.Sabado,
       p.Linea, p.Calidad, p.Origen, p.Destino, p.PasaPor, p.SoloTramo, p.RedondeoTipo,
       printf('%.2f', p.RedondeoCantidad) AS "RedondeoCantidad::varchar(20)"
  FROM PromocionesPlantillas p
 WHERE p.Empresa = @EmpresaPromo AND p.Numero = @NumeroPromo;
SELECT 0 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM PromocionesPlantillas WHERE Empresa = @EmpresaPromo AND Numero = @NumeroPromo);
SELECT SoloTramo = 1 AS "@Solo", CAST(nullif(Origen, '') AS INT) AS "@ParadaOrigen",
       CAST(nullif(Destino, '') AS INT) AS "@ParadaDestino"
  FROM PromocionesPlantillas WHERE Empresa = @EmpresaPromo AND Numero = @NumeroPromo;
DELETE FROM PromosServiciosTmp;
INSERT INTO PromosServiciosTmp (ServicioId)
SELECT ServicioId FROM PromocionesPlantillasServicios WHERE Empresa = @EmpresaPromo AND Numero = @NumeroPromo;
DELETE FROM PromosAgenciasTramosTmp;
INSERT INTO PromosAgenciasTramosTmp (Empresa, Origen, Destino, Calidad, FPago, Agencia)
SELECT Empresa, Origen, Destino, Calidad, FPago, Agencia
  FROM PromocionesPlantillasAgencias WHERE Empresa = @EmpresaPromo AND Numero = @NumeroPromo;
@include pricing/_common/Promos_Servicios.sql;
@include pricing/_common/Promos_Matriz.sql;
