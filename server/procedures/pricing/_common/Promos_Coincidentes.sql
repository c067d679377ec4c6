-- Fills PromosCoincidentesTmp with the other active templates of company
-- @EmpresaPromo (not @NumeroPromo) that overlap the criteria read by
-- Promos_Criterios.sql: a validity, hours and weekdays in common and at least
-- one service of PromosServiciosTmp covered; two templates of only the
-- stretch overlap only on the same stretch.
@include pricing/_common/PromosCoincidentesTmp.sql;
DELETE FROM PromosCoincidentesTmp;
INSERT INTO PromosCoincidentesTmp (Numero, Servicios)
SELECT p.Numero, count(*)
  FROM PromocionesPlantillas p
  JOIN PromocionesPlantillasServicios ps ON ps.Empresa = p.Empresa AND ps.Numero = p.Numero
  JOIN PromosServiciosTmp t ON t.ServicioId = ps.ServicioId
 WHERE p.Empresa = @EmpresaPromo AND p.Numero <> @NumeroPromo AND p.Estado = 'A'
   AND p.FechaDesde <= @Hasta AND p.FechaHasta >= @Desde
   AND p.HoraDesde <= @HHasta AND p.HoraHasta >= @HDesde
   AND ((p.Domingo = 1 AND substr(@Dias, 1, 1) = '1') OR (p.Lunes = 1 AND substr(@Dias, 2, 1) = '1')
        OR (p.Martes = 1 AND substr(@Dias, 3, 1) = '1') OR (p.Miercoles = 1 AND substr(@Dias, 4, 1) = '1')
        OR (p.Jueves = 1 AND substr(@Dias, 5, 1) = '1') OR (p.Viernes = 1 AND substr(@Dias, 6, 1) = '1')
        OR (p.Sabado = 1 AND substr(@Dias, 7, 1) = '1'))
   AND (p.SoloTramo = 0 OR NOT @Solo OR (p.Origen = @OrigenPromo AND p.Destino = @DestinoPromo))
 GROUP BY p.Numero;
