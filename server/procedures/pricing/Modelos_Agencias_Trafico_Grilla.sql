-- Modelos_Agencias_Trafico_Grilla(@Empresa, @Modelo, @EmpresaUsuario, @Legajo)
-- The traffic offices of a service model's company, those the model is
-- assigned to marked "1" and its own office "2". The session remembers the
-- model for a save that sends no office.
@include pricing/_common/ModelosAgenciasTraficoTmp.sql;
SELECT codigo(@Empresa) AS "@GrillaEmpresa", NULL AS "@GrillaServicioId", trim(coalesce(@Modelo, '')) AS "@GrillaModelo";
SELECT (SELECT AgenciaTrafico FROM Modelos WHERE Empresa = @GrillaEmpresa AND Modelo = @GrillaModelo) AS "@Propia";
DELETE FROM ModeloAgenciasTraficoListado;
INSERT INTO ModeloAgenciasTraficoListado (Empresa, Modelo) VALUES (@GrillaEmpresa, @GrillaModelo);
@include pricing/_common/AgenciasTrafico_Grilla.sql;
