-- Servicios_Promos_Plant_InsUpd(@Operacion, @Empresa, @Numero, @Nombre, @Comentario, @Linea, @Calidad, @Origen, @Destino, @PasaPor, @HoraDesde, @HoraHasta, @FechaDesde, @FechaHasta, @Domingo, @Lunes, @Martes, @Miercoles, @Jueves, @Viernes, @Sabado, @Estado, @Usuario, @SoloTramo, @RedondeoTipo, @RedondeoCantidad)
-- Stores a promotion template (@Operacion 'A' a new one, numbered after the
-- company's last; 'M' template @Numero, its version raised) with the
-- session's promoted stretches, the services of the session's last search
-- (but those deleted, or become empty positioning or off-line runs since)
-- and the agencies chosen for its stretches. An active template ("A") must
-- not overlap another active one, and takes the promotions of the earlier
-- format off its services. Answers Error, Mensaje and the template's Numero.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/Promos_Criterios.sql;
@include pricing/_common/PromosServiciosTmp.sql;
@include pricing/_common/PromosTramosTmp.sql;
@include pricing/_common/PromosAgenciasTramosTmp.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", upper(trim(coalesce(@Estado, ''))) AS "@E",
       trim(coalesce(@Nombre, '')) AS "@N", trim(coalesce(@Comentario, '')) AS "@C";
SELECT 1 AS "@refuse", 'Operación inválida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 2 AS "@refuse", 'La empresa ' || @EmpresaPromo || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @EmpresaPromo);
SELECT 3 AS "@refuse", 'La promoción ' || @NumeroPromo || ' no existe' AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM PromocionesPlantillas WHERE Empresa = @EmpresaPromo AND Numero = @NumeroPromo);
SELECT 4 AS "@refuse", 'Debe indicar un nombre para la promoción' AS "@message" WHERE @N = '';
SELECT 5 AS "@refuse", 'El nombre de la promoción no puede superar los 50 caracteres' AS "@message" WHERE length(@N) > 50;
SELECT 6 AS "@refuse", 'El comentario no puede superar los 200 caracteres' AS "@message" WHERE length(@C) > 200;
SELECT 7 AS "@refuse", 'La fecha de finalización de la promoción debe ser mayor o igual que la de inicio' AS "@message"
 WHERE @Desde IS NULL OR @Hasta IS NULL OR @Desde > @Hasta;
SELECT 8 AS "@refuse", 'El horario de la promoción no es válido' AS "@message"
 WHERE NOT (@HDesde GLOB '[0-2][0-9]:[0-5][0-9]' AND @HHasta GLOB '[0-2][0-9]:[0-5][0-9]')
    OR @HDesde > '23:59' OR @HHasta > '23:59' OR @HDesde > @HHasta;
SELECT 9 AS "@refuse", 'Debe seleccionar un estado válido' AS "@message" WHERE @E NOT IN ('A', 'D');
SELECT 10 AS "@refuse", 'No promocionó ningun tramo' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PromosTramosTmp WHERE Empresa = @EmpresaPromo);
SELECT 11 AS "@refuse", 'Debe seleccionar el/los servicios a los cuales será aplicada la promoción' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM PromosServiciosTmp t JOIN Servicios s ON s.ServicioId = t.ServicioId
                    WHERE s.Empresa = @EmpresaPromo AND s.Estado NOT IN ('SE', 'VL', 'FL'));
@include pricing/_common/Promos_Coincidentes.sql;
SELECT 12 AS "@refuse", 'La promoción coincide con la promoción ' || c.Numero || ' (' || p.Nombre || ')' AS "@message"
  FROM PromosCoincidentesTmp c JOIN PromocionesPlantillas p ON p.Empresa = @EmpresaPromo AND p.Numero = c.Numero
 WHERE @E = 'A'
 ORDER BY c.Numero LIMIT 1;
SELECT CASE WHEN @Op = 'A' THEN (SELECT coalesce(max(Numero), 0) + 1 FROM PromocionesPlantillas WHERE Empresa = @EmpresaPromo)
            ELSE @NumeroPromo END AS "@Guardado";
INSERT INTO PromocionesPlantillas (Empresa, Numero, Nombre, Comentario, Estado, Version, FechaDesde, FechaHasta, HoraDesde,
                                   HoraHasta, Domingo, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado, Linea, Calidad,
                                   Origen, Destino, PasaPor, SoloTramo, RedondeoTipo, RedondeoCantidad, AltaUsuario,
                                   AltaFecha)
VALUES (@EmpresaPromo, @Guardado, @N, @C, @E, 1, date(@Desde) || ' 00:00:00', date(@Hasta) || ' 00:00:00', @HDesde, @HHasta,
        CAST(substr(@Dias, 1, 1) AS INT), CAST(substr(@Dias, 2, 1) AS INT), CAST(substr(@Dias, 3, 1) AS INT),
        CAST(substr(@Dias, 4, 1) AS INT), CAST(substr(@Dias, 5, 1) AS INT), CAST(substr(@Dias, 6, 1) AS INT),
        CAST(substr(@Dias, 7, 1) AS INT), codigo(@Linea), codigo(@Calidad), @OrigenPromo, @DestinoPromo, @PasaPorPromo,
        @Solo, CASE WHEN trim(coalesce(@RedondeoTipo, '')) IN ('1', '2', '3') THEN CAST(trim(@RedondeoTipo) AS INT) ELSE 1 END,
        CAST(coalesce(nullif(replace(replace(trim(coalesce(@RedondeoCantidad, '')), '$', ''), ',', ''), ''), '0') AS REAL),
        @UsuarioSesion, getdate())
ON CONFLICT (Empresa, Numero) DO UPDATE SET
    Nombre = excluded.Nombre, Comentario = excluded.Comentario, Estado = excluded.Estado, Version = Version + 1,
    FechaDesde = excluded.FechaDesde, FechaHasta = excluded.FechaHasta, HoraDesde = excluded.HoraDesde,
    HoraHasta = excluded.HoraHasta, Domingo = excluded.Domingo, Lunes = excluded.Lunes, Martes = excluded.Martes,
    Miercoles = excluded.Miercoles, Jueves = excluded.Jueves, Viernes = excluded.Viernes, Sabado = excluded.Sabado,
    Linea = excluded.Linea, Calidad = excluded.Calidad, Origen = excluded.Origen, Destino = excluded.Destino,
    PasaPor = excluded.PasaPor, SoloTramo = excluded.SoloTramo, RedondeoTipo = excluded.RedondeoTipo,
    RedondeoCantidad = excluded.RedondeoCantidad, ModUsuario = excluded.AltaUsuario, ModFecha = excluded.AltaFecha;
DELETE FROM PromocionesPlantillasAgencias WHERE Empresa = @EmpresaPromo AND Numero = @Guardado;
DELETE FROM PromocionesPlantillasTramos WHERE Empresa = @EmpresaPromo AND Numero = @Guardado;
DELETE FROM PromocionesPlantillasServicios WHERE Empresa = @EmpresaPromo AND Numero = @Guardado;
INSERT INTO PromocionesPlantillasTramos (Empresa, Numero, Origen, Destino, Calidad, FPago, PromoValor, PromoTipo,
                                         IdaVueltaValor, IdaVueltaTipo, IdaVueltaSent, AbiertoValor, AbiertoTipo,
                                         RedondeoTipo, RedondeoCantidad)
SELECT @EmpresaPromo, @Guardado, Origen, Destino, Calidad, FPago, PromoValor, PromoTipo, IdaVueltaValor, IdaVueltaTipo,
       IdaVueltaSent, AbiertoValor, AbiertoTipo, RedondeoTipo, RedondeoCantidad
  FROM PromosTramosTmp WHERE Empresa = @EmpresaPromo;
INSERT INTO PromocionesPlantillasServicios (Empresa, Numero, ServicioId)
SELECT @EmpresaPromo, @Guardado, t.ServicioId
  FROM PromosServiciosTmp t JOIN Servicios s ON s.ServicioId = t.ServicioId
 WHERE s.Empresa = @EmpresaPromo AND s.Estado NOT IN ('SE', 'VL', 'FL');
INSERT INTO PromocionesPlantillasAgencias (Empresa, Numero, Origen, Destino, Calidad, FPago, Agencia)
SELECT DISTINCT @EmpresaPromo, @Guardado, a.Origen, a.Destino, a.Calidad, a.FPago, a.Agencia
  FROM PromosAgenciasTramosTmp a
  JOIN PromosTramosTmp t ON t.Empresa = a.Empresa AND t.Origen = a.Origen AND t.Destino = a.Destino
                        AND t.Calidad = a.Calidad AND t.FPago = a.FPago
  JOIN Agencias g ON g.Agencia = a.Agencia
 WHERE a.Empresa = @EmpresaPromo;
UPDATE Servicios SET Promocion = ''
 WHERE @E = 'A' AND Promocion <> '' AND ServicioId IN (SELECT ServicioId FROM PromosServiciosTmp) AND Empresa = @EmpresaPromo;
DELETE FROM PromosTramosTmp;
SELECT 0 AS Error, '' AS Mensaje, @Guardado AS "Numero::int";
