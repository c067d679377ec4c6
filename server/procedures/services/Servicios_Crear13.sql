-- Servicios_Crear13(@Empresa, @Usuario)
-- Creates the dated services of the company's simulation (the company as a
-- combo text) and puts them on sale: each with its model's journey, seat
-- map, class, quality (for a seat map with qualities of its own, the
-- company's quality of the model's legal category), line, group, pool,
-- traffic office, agreed hours and kilometres, active; a pair's two services are paired (the way back is the
-- first service of the return model within three days after the outbound),
-- and the services of two pre-linked models on one day are pre-linked;
-- each takes its model's fixed seats and closed sections.
-- Each service's history tells its creation and its putting on sale.
-- Returns 0 created; 10 no simulation; 12 some service exists already (none
-- created); 14 a pre-linked model's service lacks its counterpart in the
-- simulation (none created); 11 some journey is disabled: those services
-- are left out, the rest created. Every record names the session's user.
@include shell/_common/Usuario_Sesion.sql;
SELECT @UsuarioSesion AS "@Alta", @UsuarioSesion AS "@Historia";
SELECT codigo(@Empresa) AS "@Codigo";
SELECT 10 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM ModelosSimulacion WHERE Empresa = @Codigo AND Activa = 1 AND ServicioId IS NULL);
SELECT 14 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ModelosSimulacion s
                 JOIN ModelosPreVinculaciones pv ON pv.Empresa = s.Empresa AND s.Modelo IN (pv.Modelo1, pv.Modelo2)
                WHERE s.Empresa = @Codigo AND s.Activa = 1 AND s.ServicioId IS NULL
                  AND NOT EXISTS (SELECT 1 FROM ModelosSimulacion o
                                   WHERE o.Empresa = s.Empresa AND o.Activa = 1 AND date(o.Fecha) = date(s.Fecha)
                                     AND o.Modelo = CASE WHEN pv.Modelo1 = s.Modelo THEN pv.Modelo2 ELSE pv.Modelo1 END));
SELECT 12 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ModelosSimulacion s
                 JOIN Servicios x ON x.Empresa = s.Empresa AND x.Servicio = s.Modelo AND date(x.Fecha) = date(s.Fecha)
                WHERE s.Empresa = @Codigo AND s.Activa = 1 AND s.ServicioId IS NULL);
SELECT count(*) AS "@SinRecorrido"
  FROM ModelosSimulacion s
  JOIN Modelos m ON m.Empresa = s.Empresa AND m.Modelo = s.Modelo
 WHERE s.Empresa = @Codigo AND s.Activa = 1 AND s.ServicioId IS NULL
   AND NOT EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = m.Recorrido);
SELECT 1 AS "@Marca";
@include services/_common/Simulacion_Crear.sql;
SELECT 11 AS "@return" WHERE @SinRecorrido > 0;
SELECT 0 AS "@return";
