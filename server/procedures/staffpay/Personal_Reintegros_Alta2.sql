-- Personal_Reintegros_Alta2(@Empresa, @EmpresaLegajo, @Legajo, @ItemParametro, @DesayunoCant, @DesayunoImp, @AlmuerzoCant, @AlmuerzoImp, @MeriendaCant, @MeriendaImp, @CenaCant, @CenaImp, @Reservado1, @CamaImp, @OtrosDesc, @OtrosImp, @OtrosARendir, @CobraServicio, @ServicioCant, @ServicioUni, @ServicioImp, @CamaCant, @BloqueoDesayuno, @BloqueoAlmuerzo, @BloqueoMerienda, @BloqueoCena, @BloqueoCama, @ModoCalculo, @TotalAutorizado, @TotalNoAutorizado, @Total, @MontoFijoPlantilla, @Usuario, @Reservado2, @ValorCompensacion)
-- Issues the voucher of one person from the session's sections (and the
-- calculated values, when the user changed some), sets the compensation
-- against the person's pending settlements and marks the service. Answers
-- Error and Mensaje, and the voucher's Numero. Only a user who may assign
-- vouchers from the services board issues one.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/ReintegrosItemsTmp.sql;
SELECT EXISTS (SELECT 1 FROM (VALUES (@TotalAutorizado), (@TotalNoAutorizado), (@Total), (@ValorCompensacion), (@OtrosImp), (@DesayunoImp), (@AlmuerzoImp), (@MeriendaImp), (@CenaImp), (@CamaImp), (@ServicioUni), (@ServicioImp), (@MontoFijoPlantilla))
               WHERE trim(column1) <> '' AND dinero(column1) IS NULL) AS "@ImporteInvalido";
@include pricing/_common/Importes_Validos.sql;
SELECT 'Reintegros' AS "@Derecho";
@include seats/_common/Usuario_Derecho.sql;
SELECT 9 AS "@refuse", 'No tiene permiso para asignar reintegros' AS "@message" WHERE @Permitido = 0;
SELECT trim(coalesce(@Empresa, '')) AS "@E", trim(coalesce(@EmpresaLegajo, '')) AS "@PE",
       CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@PL",
       CAST(nullif(trim(coalesce(@ItemParametro, '')), '') AS INT) AS "@IP",
       coalesce(dinero(@TotalAutorizado), 0) AS "@Autorizado",
       coalesce(dinero(@Total), 0) AS "@Tot",
       coalesce(dinero(@ValorCompensacion), 0) AS "@Comp",
       coalesce(dinero(@OtrosImp), 0) AS "@Otros";
-- The service the window was opened for when its sections are among the
-- items, else the first item's service where the person holds no voucher
-- yet, else the service of the first item.
SELECT coalesce((SELECT s.ServicioId FROM ReintegrosItemsTmp t JOIN Servicios s
                   ON s.Empresa = t.EmpresaServicio AND s.Servicio = t.Servicio AND s.Fecha = t.FechaServicio
                 WHERE s.ServicioId IN (SELECT ServicioId FROM ReintegrosServicioTmp) LIMIT 1),
                (SELECT s.ServicioId FROM ReintegrosItemsTmp t JOIN Servicios s
                   ON s.Empresa = t.EmpresaServicio AND s.Servicio = t.Servicio AND s.Fecha = t.FechaServicio
                 WHERE NOT EXISTS (SELECT 1 FROM PersonalReintegros r WHERE r.ServicioId = s.ServicioId AND r.Legajo = @PL
                                      AND r.Estado <> 'A')
                 ORDER BY t.Item LIMIT 1),
                (SELECT s.ServicioId FROM ReintegrosItemsTmp t JOIN Servicios s
                   ON s.Empresa = t.EmpresaServicio AND s.Servicio = t.Servicio AND s.Fecha = t.FechaServicio
                 ORDER BY t.Item LIMIT 1)) AS "@Id";
SELECT coalesce((SELECT sum(ARendir - Rendido) FROM PersonalReintegros
                  WHERE Empresa = @E AND Legajo = @PL AND Estado <> 'A' AND ARendir > Rendido), 0) AS "@Pendiente";
SELECT 1 AS "@refuse", 'No hay ningún servicio seleccionado para el reintegro' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM ReintegrosItemsTmp);
SELECT 2 AS "@refuse", 'El servicio seleccionado no existe' AS "@message" WHERE @Id IS NULL;
SELECT 3 AS "@refuse", 'No existe el legajo ' || coalesce(@Legajo, '') AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @PL);
SELECT 4 AS "@refuse", 'No existen los parámetros de gastos ' || @IP AS "@message"
 WHERE @IP IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ReintegrosParametros WHERE Empresa = @E AND Item = @IP);
SELECT 5 AS "@refuse", 'No hay ningún valor ingresado para el legajo ' || @PL AS "@message" WHERE @Tot = 0;
SELECT 6 AS "@refuse", 'El Valor a Compensar no puede ser mayor al Total Autorizado del reintegro' AS "@message"
 WHERE @Comp > @Autorizado;
SELECT 7 AS "@refuse", 'El Valor a Compensar no puede ser mayor al pendiente de rendición' AS "@message"
 WHERE @Comp > @Pendiente OR @Comp < 0;
SELECT 8 AS "@refuse", 'El legajo ' || @PL || ' ya tiene un reintegro para el servicio' AS "@message"
 WHERE EXISTS (SELECT 1 FROM PersonalReintegros WHERE ServicioId = @Id AND Legajo = @PL AND Estado <> 'A')
   AND coalesce((SELECT MasdeunReintegro FROM ReintegrosParametros WHERE Empresa = @E
                  ORDER BY Item DESC LIMIT 1), '0') <> '1';
SELECT coalesce((SELECT max(Numero) FROM PersonalReintegros WHERE Empresa = @E), 0) + 1 AS "@Numero";
-- The compensation settles the oldest pending vouchers first.
UPDATE PersonalReintegros AS r SET Rendido = round(r.Rendido + x.Aplicar, 4)
  FROM (SELECT Empresa, Numero,
               min(ARendir - Rendido, max(0, @Comp - coalesce(sum(ARendir - Rendido) OVER (ORDER BY Numero
                                                ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0))) AS Aplicar
          FROM PersonalReintegros WHERE Empresa = @E AND Legajo = @PL AND Estado <> 'A' AND ARendir > Rendido) x
 WHERE r.Empresa = x.Empresa AND r.Numero = x.Numero AND x.Aplicar > 0;
INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, ItemParametro,
    DesayunoCant, DesayunoImp, AlmuerzoCant, AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, CenaImp, CamaCant, CamaImp,
    OtrosDesc, OtrosImp, OtrosARendir, CobraServicio, ServicioCant, ServicioUni, ServicioImp,
    BloqueoDesayuno, BloqueoAlmuerzo, BloqueoMerienda, BloqueoCena, BloqueoCama, ModoCalculo,
    TotalAutorizado, TotalNoAutorizado, Total, MontoFijoPlantilla, ValorCompensacion, ARendir, Rendido, Estado,
    AltaFecha, AltaUsuario)
VALUES (@E, @Numero, @Id, @PE, @PL, @IP,
    CAST(coalesce(nullif(trim(@DesayunoCant), ''), '0') AS INT), coalesce(dinero(@DesayunoImp), 0),
    CAST(coalesce(nullif(trim(@AlmuerzoCant), ''), '0') AS INT), coalesce(dinero(@AlmuerzoImp), 0),
    CAST(coalesce(nullif(trim(@MeriendaCant), ''), '0') AS INT), coalesce(dinero(@MeriendaImp), 0),
    CAST(coalesce(nullif(trim(@CenaCant), ''), '0') AS INT), coalesce(dinero(@CenaImp), 0),
    CAST(coalesce(nullif(trim(@CamaCant), ''), '0') AS INT), coalesce(dinero(@CamaImp), 0),
    coalesce(@OtrosDesc, ''), @Otros, CASE WHEN trim(@OtrosARendir) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@CobraServicio) = '1' THEN '1' ELSE '0' END,
    CAST(coalesce(nullif(trim(@ServicioCant), ''), '0') AS INT), coalesce(dinero(@ServicioUni), 0),
    coalesce(dinero(@ServicioImp), 0),
    CASE WHEN trim(@BloqueoDesayuno) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@BloqueoAlmuerzo) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@BloqueoMerienda) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@BloqueoCena) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@BloqueoCama) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@ModoCalculo) = 'S' THEN 'S' ELSE 'H' END,
    @Autorizado, coalesce(dinero(@TotalNoAutorizado), 0), @Tot,
    coalesce(dinero(@MontoFijoPlantilla), 0), @Comp,
    CASE WHEN trim(@OtrosARendir) = '1' THEN @Otros ELSE 0 END, 0, 'E', getdate(), @UsuarioSesion);
INSERT INTO PersonalReintegrosItems (Empresa, Numero, Item, EmpresaServicio, Servicio, FechaServicio, IR, FR, Desde, Hasta,
                                     Salida, Llegada, Plantilla)
SELECT @E, @Numero, Item, EmpresaServicio, Servicio, FechaServicio, IR, FR, Desde, Hasta, Salida, Llegada, Plantilla
  FROM ReintegrosItemsTmp;
INSERT INTO PersonalReintegrosDiferencias
SELECT @E, @Numero, d.* FROM (SELECT * FROM ReintegrosDiferenciasTmp LIMIT 1) d;
DELETE FROM ReintegrosDiferenciasTmp;
INSERT INTO ServiciosReintegrosVales (ServicioId, Empresa, Legajo, Importe, Alta) VALUES (@Id, @PE, @PL, @Tot, getdate());
UPDATE Servicios
   SET Reintegros = CASE WHEN Reintegros = 'I' THEN 'I' ELSE 'E' END,
       Chofer1Reintegro = CASE WHEN Chofer1 = @PL THEN 'E' ELSE Chofer1Reintegro END,
       Chofer2Reintegro = CASE WHEN Chofer2 = @PL THEN 'E' ELSE Chofer2Reintegro END,
       Azafata1Reintegro = CASE WHEN Azafata = @PL THEN 'E' ELSE Azafata1Reintegro END
 WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje, @Numero AS Numero;
