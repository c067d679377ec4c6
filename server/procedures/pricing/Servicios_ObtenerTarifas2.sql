-- Servicios_ObtenerTarifas2(@Empresa, @Servicio, @Fecha, @Agencia, @Origen, @Destino, @TarifasDefault, @NoIncluirPromociones)
-- The fares of a dated service from stop @Origen to stop @Destino of its
-- journey (the destination after the origin) when sold by agency @Agencia:
-- one row per seat quality the service sells (its own and its seat map's
-- classes), payment form (blank: every form) and entity (blank: the general
-- fare). A rate of the agency takes the place of the general one. The one-way
-- value is the rate per kilometre of the stretch, never below the rate's
-- minimum, in whole pesos; the other values are percentages of it. Unless
-- @NoIncluirPromociones is "1", the active promotion templates that cover the
-- service set the general fares of the stretch they promote for its quality
-- (when the stretch names agencies, only as sold by one of them): the
-- one-way value, the round trip (whole for both legs, or the leg its
-- direction names) and the open return, each by its kind ("T" the fare, "$"
-- an amount added, "%" a percentage added, rounded as the template says); a
-- value 0 leaves its fare alone, and a fare never goes below 0. The
-- service's promotion of the earlier format lowers the general one-way and
-- round-trip fares no template sets. The P columns flag the values a
-- promotion set. @TarifasDefault "1" gives the default fares only.
@include pricing/_common/Servicio_Clave.sql;
SELECT s.Recorrido AS "@Recorrido", s.Distribucion AS "@Plano", s.Calidad AS "@CalidadServicio",
       CASE WHEN coalesce(@NoIncluirPromociones, '0') = '1' THEN 0
            ELSE coalesce((SELECT p.Porcentaje FROM TarifasPromociones p
                            WHERE p.Empresa = s.Empresa AND p.Promocion = s.Promocion), 0) END AS "@Promocion",
       CASE WHEN s.IdaVuelta LIKE 'IV%' THEN CAST(substr(s.IdaVuelta, 3) AS NUMERIC) ELSE 0 END AS "@DescuentoIV",
       CASE s.IdaVueltaTipo WHEN 'P' THEN '%' WHEN 'D' THEN '$' ELSE '' END AS "@DescuentoTipo",
       s.RedondeoCantidad AS "@RedondeoCantidad",
       CASE s.RedondeoTipo WHEN 'A' THEN 1 WHEN 'B' THEN 2 ELSE 0 END AS "@RedondeoTipo"
  FROM Servicios s WHERE s.ServicioId = @ServicioId;
SELECT min(rp.Orden) AS "@OrdenOrigen" FROM RecorridosParadas rp
 WHERE rp.Recorrido = @Recorrido AND rp.Parada = CAST(trim(coalesce(@Origen, '')) AS INT);
SELECT min(rp.Orden) AS "@OrdenDestino" FROM RecorridosParadas rp
 WHERE rp.Recorrido = @Recorrido AND rp.Parada = CAST(trim(coalesce(@Destino, '')) AS INT) AND rp.Orden > @OrdenOrigen;
SELECT (SELECT Kms FROM RecorridosHorarios WHERE Recorrido = @Recorrido AND Orden = @OrdenDestino)
     - (SELECT Kms FROM RecorridosHorarios WHERE Recorrido = @Recorrido AND Orden = @OrdenOrigen) AS "@Km";
SELECT upper(trim(coalesce(@Agencia, ''))) AS "@CodigoAgencia",
       coalesce(@TarifasDefault, '0') = '1' AS "@SoloDefault",
       CASE WHEN trim(coalesce(@Origen, '')) GLOB '[0-9]*' THEN printf('%03d', CAST(trim(@Origen) AS INT)) END AS "@TramoOrigen",
       CASE WHEN trim(coalesce(@Destino, '')) GLOB '[0-9]*' THEN printf('%03d', CAST(trim(@Destino) AS INT)) END AS "@TramoDestino";
WITH CalidadesVendidas AS (
    SELECT @CalidadServicio AS Calidad
    UNION
    SELECT cs.Calidad FROM DistribucionesCalidades dc
      JOIN Calidades c ON c.Calidad = dc.Calidad
      JOIN CalidadesServicios cs ON cs.Empresa = @EmpresaServicio AND cs.Descripcion = c.Descripcion
     WHERE dc.Empresa = @EmpresaServicio AND dc.Distribucion = @Plano),
Elegidas AS (
    SELECT t.*, ROW_NUMBER() OVER (PARTITION BY t.Calidad, t.FormaPago, t.Entidad ORDER BY t.Agencia DESC) AS n
      FROM Tarifas t JOIN CalidadesVendidas q ON q.Calidad = t.Calidad
     WHERE t.Empresa = @EmpresaServicio AND t.Agencia IN ('', @CodigoAgencia)
       AND (NOT @SoloDefault OR t.TarifaDefault = 1)),
Valores AS (
    SELECT e.*, max(e.Minimo, round(e.ValorKm * @Km)) AS Ida,
           e.Entidad = '' AND @Promocion > 0 AS EnPromocion
      FROM Elegidas e WHERE e.n = 1 AND @Km > 0),
-- The stretch of the latest active template covering the service, by quality.
Tramos AS (
    SELECT pt.* FROM PromocionesPlantillasServicios ps
      JOIN PromocionesPlantillas p ON p.Empresa = ps.Empresa AND p.Numero = ps.Numero AND p.Estado = 'A'
      JOIN PromocionesPlantillasTramos pt ON pt.Empresa = p.Empresa AND pt.Numero = p.Numero AND pt.FPago = ''
     WHERE ps.ServicioId = @ServicioId AND coalesce(@NoIncluirPromociones, '0') <> '1'
       AND pt.Origen = @TramoOrigen AND pt.Destino = @TramoDestino
       AND (NOT EXISTS (SELECT 1 FROM PromocionesPlantillasAgencias a
                         WHERE a.Empresa = pt.Empresa AND a.Numero = pt.Numero AND a.Origen = pt.Origen
                           AND a.Destino = pt.Destino AND a.Calidad = pt.Calidad AND a.FPago = pt.FPago)
            OR EXISTS (SELECT 1 FROM PromocionesPlantillasAgencias a
                        WHERE a.Empresa = pt.Empresa AND a.Numero = pt.Numero AND a.Origen = pt.Origen
                          AND a.Destino = pt.Destino AND a.Calidad = pt.Calidad AND a.FPago = pt.FPago
                          AND a.Agencia = @CodigoAgencia))),
Promovidos AS (
    SELECT v.*, round(v.Ida * v.PorcentajeIdaVuelta / 100.0) AS IdaVuelta, t.PromoValor, t.PromoTipo, t.IdaVueltaValor,
           t.IdaVueltaTipo, t.IdaVueltaSent, t.AbiertoValor, t.AbiertoTipo, t.RedondeoTipo, t.RedondeoCantidad
      FROM Valores v
      LEFT JOIN Tramos t ON v.Entidad = '' AND t.Calidad = v.Calidad
                        AND t.Numero = (SELECT max(x.Numero) FROM Tramos x WHERE x.Calidad = v.Calidad)),
-- One line per value a template may set: the one-way fare, the round trip (whole when its direction is
-- both legs, else the leg it names), the open return.
Lineas AS (
    SELECT Calidad, FormaPago, Entidad, 'IDA' AS Linea, Ida AS Base, PromoValor AS Valor, PromoTipo AS Tipo,
           RedondeoTipo, RedondeoCantidad FROM Promovidos
    UNION ALL
    SELECT Calidad, FormaPago, Entidad, 'IV', IdaVuelta, CASE WHEN IdaVueltaSent = 'A' THEN IdaVueltaValor END,
           IdaVueltaTipo, RedondeoTipo, RedondeoCantidad FROM Promovidos
    UNION ALL
    SELECT Calidad, FormaPago, Entidad, 'IVI', Ida, CASE WHEN IdaVueltaSent = 'I' THEN IdaVueltaValor END,
           IdaVueltaTipo, RedondeoTipo, RedondeoCantidad FROM Promovidos
    UNION ALL
    SELECT Calidad, FormaPago, Entidad, 'IVV', IdaVuelta - Ida, CASE WHEN IdaVueltaSent = 'V' THEN IdaVueltaValor END,
           IdaVueltaTipo, RedondeoTipo, RedondeoCantidad FROM Promovidos
    UNION ALL
    SELECT Calidad, FormaPago, Entidad, 'VAB', round(Ida * PorcentajeVueltaAbierta / 100.0), AbiertoValor, AbiertoTipo,
           RedondeoTipo, RedondeoCantidad FROM Promovidos),
-- A percentage of the fare in ten-thousandths, so the amount it gives is the decimal MONEY would give.
Crudas AS (
    SELECT l.*, coalesce(l.Valor, 0) <> 0 AS Promovida,
           CASE l.Tipo WHEN 'T' THEN l.Valor WHEN '$' THEN l.Base + l.Valor
                       ELSE round(l.Base * round((100 + coalesce(l.Valor, 0)) * 10000) / 1000000.0, 4) END AS Cruda
      FROM Lineas l),
Pasos AS (
    SELECT c.*, CASE WHEN coalesce(c.RedondeoCantidad, 0) > 0 THEN round(c.Cruda / CAST(c.RedondeoCantidad AS REAL), 4) END AS Pasos
      FROM Crudas c),
-- A percentage rounded to the template's step: to the nearest (1), up (2) or down (3); without a step, to whole pesos.
Redondeadas AS (
    SELECT Calidad, FormaPago, Entidad, Linea, Promovida,
           CASE WHEN NOT Promovida THEN Base
                ELSE max(0, CASE WHEN Tipo <> '%' THEN Cruda
                                 WHEN Pasos IS NULL THEN round(Cruda)
                                 WHEN RedondeoTipo = 2 THEN (CAST(Pasos AS INT) + (Pasos > CAST(Pasos AS INT))) * RedondeoCantidad
                                 WHEN RedondeoTipo = 3 THEN CAST(Pasos AS INT) * RedondeoCantidad
                                 ELSE round(Pasos) * RedondeoCantidad END) END AS Valor
      FROM Pasos),
Finales AS (
    SELECT p.*,
           (SELECT r.Valor FROM Redondeadas r WHERE r.Calidad = p.Calidad AND r.FormaPago = p.FormaPago AND r.Entidad = p.Entidad
               AND r.Linea = 'IDA') AS IdaP,
           (SELECT r.Promovida FROM Redondeadas r WHERE r.Calidad = p.Calidad AND r.FormaPago = p.FormaPago
               AND r.Entidad = p.Entidad AND r.Linea = 'IDA') AS ConIdaP,
           (SELECT CASE WHEN p.IdaVueltaSent IN ('I', 'V') THEN sum(CASE WHEN r.Linea IN ('IVI', 'IVV') THEN r.Valor END)
                        ELSE sum(CASE WHEN r.Linea = 'IV' THEN r.Valor END) END
              FROM Redondeadas r WHERE r.Calidad = p.Calidad AND r.FormaPago = p.FormaPago AND r.Entidad = p.Entidad)
               AS IdaVueltaP,
           (SELECT max(r.Promovida) FROM Redondeadas r WHERE r.Calidad = p.Calidad AND r.FormaPago = p.FormaPago
               AND r.Entidad = p.Entidad AND r.Linea IN ('IV', 'IVI', 'IVV')) AS ConIdaVueltaP,
           (SELECT r.Valor FROM Redondeadas r WHERE r.Calidad = p.Calidad AND r.FormaPago = p.FormaPago AND r.Entidad = p.Entidad
               AND r.Linea = 'VAB') AS VueltaAbiertaP,
           (SELECT r.Promovida FROM Redondeadas r WHERE r.Calidad = p.Calidad AND r.FormaPago = p.FormaPago
               AND r.Entidad = p.Entidad AND r.Linea = 'VAB') AS ConVueltaAbiertaP
      FROM Promovidos p)
SELECT v.Calidad AS "Calidad::char(2)", v.FormaPago AS "FormaPago::varchar(4)", v.Entidad AS "Entidad::varchar(5)",
       CASE WHEN v.ConIdaP THEN v.IdaP WHEN v.EnPromocion THEN round(v.Ida * (100 - @Promocion) / 100.0) ELSE v.Ida END
           AS "ValorIda::money",
       CASE WHEN v.ConIdaVueltaP THEN v.IdaVueltaP WHEN v.EnPromocion THEN round(v.IdaVuelta * (100 - @Promocion) / 100.0)
            ELSE v.IdaVuelta END AS "ValorIdaVuelta::money",
       CASE WHEN v.ConVueltaAbiertaP THEN v.VueltaAbiertaP ELSE round(v.Ida * v.PorcentajeVueltaAbierta / 100.0) END
           AS "ValorVueltaAbierta::money",
       round(v.Ida * v.PorcentajeAbierto / 100.0) AS "ValorAbierto::money",
       v.TarifaDefault AS "TarifaDefault::int",
       v.ConIdaP OR v.EnPromocion AS "ValorIdaP::int", v.ConIdaVueltaP OR v.EnPromocion AS "ValorIdaVueltaP::int",
       v.ConVueltaAbiertaP AS "ValorVueltaAbiertaP::int", 0 AS "ValorAbiertoP::int",
       CAST(coalesce(d.Color, 0) AS TEXT) AS "CalidadColor::varchar(10)",
       coalesce(cs.Descripcion, '') AS "CalidadDescripcion::varchar(40)",
       coalesce(fp.Descripcion, '') AS "FormaPagoDescripcion::varchar(40)",
       coalesce(en.Descripcion, '') AS "EntidadDescripcion::varchar(40)",
       coalesce(cl.Codigo, '') AS "CalidadLegal::varchar(3)",
       coalesce(cs.CalidadLegal, '') AS "DescCalidadLegal::varchar(20)",
       @DescuentoIV AS "Valor::money", @DescuentoTipo AS "DescuentoTipo::char(1)",
       @RedondeoCantidad AS "RedondeoCantidad::money", @RedondeoTipo AS "RedondeoTipo::int",
       CASE WHEN @DescuentoIV > 0 THEN 'V' ELSE '' END AS "AplicarA::char(1)",
       v.TarifaMinimaKm AS "TarifaMinimaKm::money"
  FROM Finales v
  LEFT JOIN CalidadesServicios cs ON cs.Empresa = v.Empresa AND cs.Calidad = v.Calidad
  LEFT JOIN CalidadesServiciosDetalle d ON d.Empresa = v.Empresa AND d.Calidad = v.Calidad
  LEFT JOIN CalidadesLegales cl ON cl.Descripcion = cs.CalidadLegal
  LEFT JOIN FormasPago fp ON fp.Empresa = v.Empresa AND fp.Forma = v.FormaPago
  LEFT JOIN TarifasEntidades en ON en.Empresa = v.Empresa AND en.Entidad = v.Entidad
 ORDER BY v.FormaPago <> '', v.FormaPago, v.Entidad, coalesce(d.Orden, 99), v.Calidad;
