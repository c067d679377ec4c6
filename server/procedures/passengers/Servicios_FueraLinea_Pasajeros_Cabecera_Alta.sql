-- Servicios_FueraLinea_Pasajeros_Cabecera_Alta(@Empresa, @Servicio, @Fecha, @Dominio, @Interno, @Nacion, @ConFecha, @SalidaDe, @EntradaA, @Por, @ConsignadoA, @Conductor1, @Conductor2, @Conductor3, @Auxiliar, @FechaNacC1, @FechaNacC2, @FechaNacC3, @FechaNacAux, @HoraCabecera, @ChasisNro, @MotorNro, @TipoDocC1, @TipoDocC2, @TipoDocC3, @TipoDocAux, @SexoC1, @SexoC2, @SexoC3, @SexoAux, @DocumentoC1, @DocumentoC2, @DocumentoC3, @DocumentoAux, @NacionalidadC1, @NacionalidadC2, @NacionalidadC3, @NacionalidadAux, @PaisResidenciaC1, @PaisResidenciaC2, @PaisResidenciaC3, @PaisResidenciaAux, @Vacio, @Usuario, @ServicioLegal, @ModalidadPrestacion, @Cliente, @CNRTListaPaxAutom, @ContenidoTuristico)
-- Stores the header of an off-line passenger list: bus, manifest route, crew
-- and the regulator's classification. Dates come day first as typed.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/FueraLinea_Clave.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Servicios Fuera de Línea (Pasajeros)' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para modificar pasajeros de servicios fuera de línea' AS "@message"
 WHERE NOT @TieneDerecho;
SELECT 2 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@message" WHERE @ServicioId IS NULL;
INSERT OR IGNORE INTO ServiciosFueraLineaCabecera (ServicioId) VALUES (@ServicioId);
UPDATE ServiciosFueraLineaCabecera
   SET
       Dominio = coalesce(@Dominio, ''),
       Interno = coalesce(@Interno, ''),
       Nacion = coalesce(@Nacion, ''),
       ConFecha = coalesce(@ConFecha, ''),
       SalidaDe = coalesce(@SalidaDe, ''),
       EntradaA = coalesce(@EntradaA, ''),
       Por = coalesce(@Por, ''),
       ConsignadoA = coalesce(@ConsignadoA, ''),
       Conductor1 = coalesce(@Conductor1, ''),
       Conductor2 = coalesce(@Conductor2, ''),
       Conductor3 = coalesce(@Conductor3, ''),
       Auxiliar = coalesce(@Auxiliar, ''),
       FechaNacC1 = coalesce(@FechaNacC1, ''),
       FechaNacC2 = coalesce(@FechaNacC2, ''),
       FechaNacC3 = coalesce(@FechaNacC3, ''),
       FechaNacAux = coalesce(@FechaNacAux, ''),
       HoraCabecera = coalesce(@HoraCabecera, ''),
       ChasisNro = coalesce(@ChasisNro, ''),
       MotorNro = coalesce(@MotorNro, ''),
       TipoDocC1 = coalesce(@TipoDocC1, ''),
       TipoDocC2 = coalesce(@TipoDocC2, ''),
       TipoDocC3 = coalesce(@TipoDocC3, ''),
       TipoDocAux = coalesce(@TipoDocAux, ''),
       SexoC1 = coalesce(@SexoC1, ''),
       SexoC2 = coalesce(@SexoC2, ''),
       SexoC3 = coalesce(@SexoC3, ''),
       SexoAux = coalesce(@SexoAux, ''),
       DocumentoC1 = coalesce(@DocumentoC1, ''),
       DocumentoC2 = coalesce(@DocumentoC2, ''),
       DocumentoC3 = coalesce(@DocumentoC3, ''),
       DocumentoAux = coalesce(@DocumentoAux, ''),
       NacionalidadC1 = coalesce(@NacionalidadC1, ''),
       NacionalidadC2 = coalesce(@NacionalidadC2, ''),
       NacionalidadC3 = coalesce(@NacionalidadC3, ''),
       NacionalidadAux = coalesce(@NacionalidadAux, ''),
       PaisResidenciaC1 = coalesce(@PaisResidenciaC1, ''),
       PaisResidenciaC2 = coalesce(@PaisResidenciaC2, ''),
       PaisResidenciaC3 = coalesce(@PaisResidenciaC3, ''),
       PaisResidenciaAux = coalesce(@PaisResidenciaAux, ''),
       ServicioLegal = coalesce(@ServicioLegal, ''), ModalidadPrestacion = coalesce(@ModalidadPrestacion, ''),
       Cliente = coalesce(@Cliente, ''),
       CNRTListaPaxAutom = CASE WHEN trim(coalesce(@CNRTListaPaxAutom, '')) = '1' THEN '1' ELSE '0' END,
       ContenidoTuristico = coalesce(@ContenidoTuristico, ''), Modificacion = getdate(),
       Usuario = @UsuarioSesion
 WHERE ServicioId = @ServicioId;
SELECT 0 AS Error, '' AS Mensaje;
