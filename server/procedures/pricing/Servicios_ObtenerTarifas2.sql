-- Servicios_ObtenerTarifas2(@Empresa, @Servicio, @Fecha, @Agencia, @Origen, @Destino, @TarifasDefault, @NoIncluirPromociones)
-- The fares of a dated service from stop @Origen to stop @Destino of its
-- journey (the destination after the origin) when sold by agency @Agencia:
-- one row per seat quality the service sells (its own and its seat map's
-- classes), payment form (blank: every form) and entity (blank: the general
-- fare). A rate of the agency takes the place of the general one. The one-way
-- value is the rate per kilometre of the stretch, never below the rate's
-- minimum, in whole pesos; the other values are percentages of it. The
-- service's promotion lowers its general one-way and round-trip fares unless
-- @NoIncluirPromociones is "1"; @TarifasDefault "1" gives the default fares only.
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
       coalesce(@TarifasDefault, '0') = '1' AS "@SoloDefault";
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
      FROM Elegidas e WHERE e.n = 1 AND @Km > 0)
SELECT v.Calidad AS "Calidad::char(2)", v.FormaPago AS "FormaPago::varchar(4)", v.Entidad AS "Entidad::varchar(5)",
       CASE WHEN v.EnPromocion THEN round(v.Ida * (100 - @Promocion) / 100.0) ELSE v.Ida END AS "ValorIda::money",
       CASE WHEN v.EnPromocion THEN round(round(v.Ida * v.PorcentajeIdaVuelta / 100.0) * (100 - @Promocion) / 100.0)
            ELSE round(v.Ida * v.PorcentajeIdaVuelta / 100.0) END AS "ValorIdaVuelta::money",
       round(v.Ida * v.PorcentajeVueltaAbierta / 100.0) AS "ValorVueltaAbierta::money",
       round(v.Ida * v.PorcentajeAbierto / 100.0) AS "ValorAbierto::money",
       v.TarifaDefault AS "TarifaDefault::int",
       v.EnPromocion AS "ValorIdaP::int", v.EnPromocion AS "ValorIdaVueltaP::int",
       0 AS "ValorVueltaAbiertaP::int", 0 AS "ValorAbiertoP::int",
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
  FROM Valores v
  LEFT JOIN CalidadesServicios cs ON cs.Empresa = v.Empresa AND cs.Calidad = v.Calidad
  LEFT JOIN CalidadesServiciosDetalle d ON d.Empresa = v.Empresa AND d.Calidad = v.Calidad
  LEFT JOIN CalidadesLegales cl ON cl.Descripcion = cs.CalidadLegal
  LEFT JOIN FormasPago fp ON fp.Empresa = v.Empresa AND fp.Forma = v.FormaPago
  LEFT JOIN TarifasEntidades en ON en.Empresa = v.Empresa AND en.Entidad = v.Entidad
 ORDER BY v.FormaPago <> '', v.FormaPago, v.Entidad, coalesce(d.Orden, 99), v.Calidad;
