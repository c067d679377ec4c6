-- Personal_Reintegros_Ajuste_Alta(@Empresa, @Reintegro, @EmpresaLegajo, @Legajo, @ItemParametro, @DesayunoCant, @DesayunoImp, @AlmuerzoCant, @AlmuerzoImp, @MeriendaCant, @MeriendaImp, @CenaCant, @CenaImp, @CamaCantDif, @CamaImp, @OtrosDesc, @Reservado1, @Reservado2, @CobraServicio, @ServicioCant, @ServicioUni, @ServicioImp, @CamaCant, @BloqueoDesayuno, @BloqueoAlmuerzo, @BloqueoMerienda, @BloqueoCena, @BloqueoCama, @ModoCalculo, @AutorizadoAjuste, @NoAutorizadoAjuste, @TotalAjuste, @MontoFijoPlantilla, @Usuario)
-- The readjustment of a printed and paid trip voucher to the real return:
-- a voucher of its own for the differences, with the session's sections and
-- their close (between the trip's departure and now); the close of the
-- earlier voucher is recorded too. Only a user who may close vouchers'
-- trips readjusts one.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/ReintegrosItemsTmp.sql;
@include staffpay/_common/ReintegrosCierreTmp.sql;
SELECT EXISTS (SELECT 1 FROM (VALUES (@AutorizadoAjuste), (@NoAutorizadoAjuste), (@TotalAjuste), (@DesayunoImp), (@AlmuerzoImp), (@MeriendaImp), (@CenaImp), (@CamaImp), (@ServicioUni))
               WHERE trim(column1) <> '' AND dinero(column1) IS NULL) AS "@ImporteInvalido";
@include pricing/_common/Importes_Validos.sql;
SELECT 'Cerrar Vuelta' AS "@Derecho";
@include staffpay/_common/DerechoReintegros.sql;
SELECT 10 AS "@refuse", 'No tiene permiso para cerrar la vuelta de reintegros' AS "@message" WHERE @Permitido = 0;
SELECT trim(coalesce(@Empresa, '')) AS "@E", CAST(nullif(trim(coalesce(@Reintegro, '')), '') AS INT) AS "@N",
       coalesce(dinero(@AutorizadoAjuste), 0) AS "@Aut",
       coalesce(dinero(@NoAutorizadoAjuste), 0) AS "@NoAut",
       coalesce(dinero(@TotalAjuste), 0) AS "@Tot";
SELECT Estado AS "@Estado", ServicioId AS "@Id", Tipo AS "@Tipo", EmpresaLegajo AS "@PE", Legajo AS "@PL"
  FROM PersonalReintegros WHERE Empresa = @E AND Numero = @N;
SELECT (SELECT CierreVuelta FROM ReintegrosCierreTmp c WHERE c.Item = (SELECT max(Item) FROM ReintegrosItemsTmp)) AS "@Cierre";
SELECT 1 AS "@refuse", 'No existe el reintegro ' || coalesce(@Reintegro, '') AS "@message" WHERE @Estado IS NULL OR @Tipo = 'GU';
SELECT 2 AS "@refuse", 'No puede ajustar reintegros anulados' AS "@message" WHERE @Estado = 'A';
SELECT 3 AS "@refuse", 'El reintegro no fue Cobrado.' AS "@message" WHERE @Estado <> 'P';
SELECT 4 AS "@refuse", 'El reintegro ya tiene un ajuste' AS "@message"
 WHERE EXISTS (SELECT 1 FROM PersonalReintegrosAjustes WHERE Empresa = @E AND Origen = @N);
SELECT 5 AS "@refuse", 'No hay ningún servicio para el ajuste' AS "@message" WHERE NOT EXISTS (SELECT 1 FROM ReintegrosItemsTmp);
SELECT 6 AS "@refuse", 'El Ajuste Total Autorizado no puede ser menor a 0(Cero).' AS "@message" WHERE @Aut < 0;
SELECT 7 AS "@refuse", 'El Ajuste Total No Autorizado no puede ser menor a 0(Cero).' AS "@message" WHERE @NoAut < 0;
SELECT 8 AS "@refuse", 'El ajuste no tiene ningún importe' AS "@message" WHERE @Tot <= 0 OR abs(@Tot - @Aut - @NoAut) > 0.00005;
SELECT 9 AS "@refuse", 'Debe ingresar la fecha y hora de llegada' AS "@message" WHERE @Cierre IS NULL;
SELECT 11 AS "@refuse", 'La llegada no puede ser anterior a la salida del viaje' AS "@message"
 WHERE @Cierre < (SELECT min(Salida) FROM PersonalReintegrosItems WHERE Empresa = @E AND Numero = @N);
SELECT 12 AS "@refuse", 'La llegada no puede ser posterior a la fecha y hora actual' AS "@message" WHERE @Cierre > getdate();
SELECT coalesce((SELECT max(Numero) FROM PersonalReintegros WHERE Empresa = @E), 0) + 1 AS "@Numero";
INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, ItemParametro,
    DesayunoCant, DesayunoImp, AlmuerzoCant, AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, CenaImp, CamaCant, CamaImp,
    OtrosDesc, OtrosImp, OtrosARendir, CobraServicio, ServicioCant, ServicioUni, ServicioImp,
    BloqueoDesayuno, BloqueoAlmuerzo, BloqueoMerienda, BloqueoCena, BloqueoCama, ModoCalculo,
    TotalAutorizado, TotalNoAutorizado, Total, MontoFijoPlantilla, ValorCompensacion, ARendir, Rendido, Estado,
    AltaFecha, AltaUsuario)
VALUES (@E, @Numero, @Id, @PE, @PL, CAST(nullif(trim(coalesce(@ItemParametro, '')), '') AS INT),
    CAST(coalesce(nullif(trim(@DesayunoCant), ''), '0') AS INT), coalesce(dinero(@DesayunoImp), 0),
    CAST(coalesce(nullif(trim(@AlmuerzoCant), ''), '0') AS INT), coalesce(dinero(@AlmuerzoImp), 0),
    CAST(coalesce(nullif(trim(@MeriendaCant), ''), '0') AS INT), coalesce(dinero(@MeriendaImp), 0),
    CAST(coalesce(nullif(trim(@CenaCant), ''), '0') AS INT), coalesce(dinero(@CenaImp), 0),
    CAST(coalesce(nullif(trim(@CamaCantDif), ''), '0') AS INT), coalesce(dinero(@CamaImp), 0),
    coalesce(@OtrosDesc, ''), 0, '0', CASE WHEN trim(@CobraServicio) = '1' THEN '1' ELSE '0' END,
    0, coalesce(dinero(@ServicioUni), 0), 0,
    CASE WHEN trim(@BloqueoDesayuno) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@BloqueoAlmuerzo) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@BloqueoMerienda) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@BloqueoCena) = '1' THEN '1' ELSE '0' END,
    CASE WHEN trim(@BloqueoCama) = '1' THEN '1' ELSE '0' END, CASE WHEN trim(@ModoCalculo) = 'S' THEN 'S' ELSE 'H' END,
    @Aut, @NoAut, @Tot, 0, 0, 0, 0, 'E', getdate(), @UsuarioSesion);
INSERT INTO PersonalReintegrosItems (Empresa, Numero, Item, EmpresaServicio, Servicio, FechaServicio, IR, FR, Desde, Hasta,
                                     Salida, Llegada, Plantilla, CierreVuelta)
SELECT @E, @Numero, t.Item, t.EmpresaServicio, t.Servicio, t.FechaServicio, t.IR, t.FR, t.Desde, t.Hasta, t.Salida, t.Llegada,
       t.Plantilla, c.CierreVuelta
  FROM ReintegrosItemsTmp t LEFT JOIN ReintegrosCierreTmp c ON c.Item = t.Item;
UPDATE PersonalReintegrosItems SET CierreVuelta = @Cierre
 WHERE Empresa = @E AND Numero = @N
   AND Item = (SELECT max(Item) FROM PersonalReintegrosItems WHERE Empresa = @E AND Numero = @N);
INSERT INTO PersonalReintegrosAjustes (Empresa, Numero, Origen) VALUES (@E, @Numero, @N);
UPDATE PersonalReintegros SET AjusteDe = @N WHERE Empresa = @E AND Numero = @Numero;
INSERT INTO PersonalReintegrosCierres (Empresa, Numero, Cierre, Usuario, Fecha)
VALUES (@E, @N, @Cierre, @UsuarioSesion, getdate())
ON CONFLICT (Empresa, Numero) DO UPDATE SET Cierre = excluded.Cierre, Usuario = excluded.Usuario, Fecha = excluded.Fecha;
UPDATE PersonalReintegros SET CerroVuelta = '1', CierreFecha = @Cierre, CierreUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Numero = @N;
DELETE FROM ReintegrosItemsTmp;
DELETE FROM ReintegrosCierreTmp;
SELECT 0 AS Error, '' AS Mensaje, @Numero AS Numero;
