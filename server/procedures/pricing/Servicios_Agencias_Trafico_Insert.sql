-- Servicios_Agencias_Trafico_Insert(@Empresa, @Servicio, @Fecha)
-- Makes the session's rows the traffic offices of the dated service (its own
-- office stays its own) and answers one row, Error (0 done) and Texto. The
-- user who sent the rows needs the board's right to assign traffic offices.
@include shell/_common/Usuario_Sesion.sql;
@include pricing/_common/ServiciosAgenciasTraficoTmp.sql;
@include pricing/_common/Servicio_Clave.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Asignar Agencias de Trafico' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT (SELECT t.Agencia FROM ServiciosAgenciasTraficoTmp t
         WHERE NOT EXISTS (SELECT 1 FROM Agencias a
                            WHERE a.Agencia = t.Agencia AND a.EsTrafico = 'S' AND a.Empresa = @EmpresaServicio)
         LIMIT 1) AS "@AgenciaAjena";
SELECT CASE WHEN @ServicioId IS NULL THEN 1 WHEN NOT @TieneDerecho THEN 2
            WHEN @AgenciaAjena IS NOT NULL THEN 3 ELSE 0 END AS "@Falla";
SELECT CASE @Falla WHEN 1 THEN 'El servicio ' || trim(coalesce(@Servicio, '')) || ' del ' || coalesce(@Fecha, '') || ' no existe'
                   WHEN 2 THEN 'No posee permisos para asignar agencias de tráfico'
                   WHEN 3 THEN 'La agencia ' || @AgenciaAjena || ' no es una agencia de tráfico de la empresa'
                   ELSE '' END AS "@Texto";
DELETE FROM Servicios_Agencias_Trafico
 WHERE @Falla = 0 AND ServicioId = @ServicioId AND Agencia NOT IN (SELECT Agencia FROM ServiciosAgenciasTraficoTmp);
INSERT OR IGNORE INTO Servicios_Agencias_Trafico (ServicioId, Agencia, Usuario, Fecha)
SELECT DISTINCT @ServicioId, t.Agencia, @UsuarioSesion, getdate() FROM ServiciosAgenciasTraficoTmp t
 WHERE @Falla = 0 AND t.Agencia <> coalesce((SELECT AgenciaTrafico FROM Servicios WHERE ServicioId = @ServicioId), '');
DELETE FROM ServiciosAgenciasTraficoTmp WHERE @Falla = 0;
SELECT @Falla AS "Error::int", @Texto AS "Texto::varchar(120)";
