-- Agencias_CabecerasTrafico_ABM(@Operacion, @Id, @AgenciaID, @Limpieza, @Suministros, @Taller, @Usuario)
-- Adds (A) or modifies (M) a head office's lead times. Answers Error 0 with
-- the record's id and the audit revision its gatehouse bands are saved
-- under; Error 1 when it cannot be saved (an unknown or annulled record, an
-- agency that is no head office, a value outside 0 to 999); Error 2 when
-- the head office already has its record.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Operacion, ''))) AS "@Op", CAST(trim(coalesce(@Id, '')) AS INT) AS "@Registro",
       codigo(@AgenciaID) AS "@AgenciaCab",
       CAST(coalesce(nullif(trim(@Limpieza), ''), '0') AS INT) AS "@MinLimpieza",
       CAST(coalesce(nullif(trim(@Suministros), ''), '0') AS INT) AS "@MinSuministros",
       CAST(coalesce(nullif(trim(@Taller), ''), '0') AS INT) AS "@MinTaller";
SELECT 1 AS "@refuse", 'Operación no válida' AS "@message" WHERE @Op NOT IN ('A', 'M');
SELECT 1 AS "@refuse", 'Valor fuera de rango' AS "@message"
 WHERE @MinLimpieza NOT BETWEEN 0 AND 999 OR @MinSuministros NOT BETWEEN 0 AND 999 OR @MinTaller NOT BETWEEN 0 AND 999;
SELECT 1 AS "@refuse", 'La agencia no es una cabecera de tráfico' AS "@message"
 WHERE @Op = 'A' AND NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = @AgenciaCab AND EsCabecera = 'S');
SELECT 2 AS "@refuse", 'Ya existen Horarios Sugeridos para esa Cabecera de Tráfico.' AS "@message"
 WHERE @Op = 'A' AND EXISTS (SELECT 1 FROM Agencias_CabecerasTrafico WHERE Agencia = @AgenciaCab);
SELECT 1 AS "@refuse", 'El registro no existe o está anulado' AS "@message"
 WHERE @Op = 'M' AND NOT EXISTS (SELECT 1 FROM Agencias_CabecerasTrafico WHERE Id = @Registro AND Anulado = 0);
SELECT CASE @Op WHEN 'A' THEN (SELECT coalesce(max(Id), 0) + 1 FROM Agencias_CabecerasTrafico) ELSE @Registro END AS "@Nuevo";
INSERT INTO Agencias_CabecerasTrafico (Id, Empresa, Agencia, Taller, Limpieza, Suministros, AltaUsuario, AltaFecha)
SELECT @Nuevo, Empresa, Agencia, @MinTaller, @MinLimpieza, @MinSuministros, @UsuarioSesion, getdate()
  FROM Agencias WHERE @Op = 'A' AND Agencia = @AgenciaCab;
UPDATE Agencias_CabecerasTrafico SET Taller = @MinTaller, Limpieza = @MinLimpieza, Suministros = @MinSuministros
 WHERE @Op = 'M' AND Id = @Registro;
SELECT 0 AS Error, @Nuevo AS id,
       CAST(coalesce((SELECT max(AuditId) FROM Auditorias WHERE Tabla = 'Agencias_CabecerasTrafico' AND Clave = CAST(@Nuevo AS TEXT)), 0)
            AS TEXT) AS Audit_Revision;
