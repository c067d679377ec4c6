-- Empresas_Paradas_Km_Pactados_Insert(@EmpresaId, @Origen, @Destino, @Comentario, @KmPactados, @UsuarioId, @Modo = 0)
-- Adds agreed kilometres between two stops of a company. Only a user holding
-- the right over the agreed hours and kilometres per stop pair may; the
-- stops must differ and the kilometres above 0.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Horas / Km Pactados por Tramo' AS "@Derecho", 'dar de alta Horas y Kilometros Pactados' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
SELECT CAST(trim(coalesce(@EmpresaId, '')) AS INT) AS "@Emp", CAST(trim(coalesce(@Origen, '')) AS INT) AS "@O",
       CAST(trim(coalesce(@Destino, '')) AS INT) AS "@D",
       round(CAST(coalesce(nullif(trim(@KmPactados), ''), '0') AS REAL), 2) AS "@V";
@include staffpay/_common/PactadoAlta.sql;
INSERT INTO Empresas_Paradas_Km_Pactados (EmpresaId, ParadaOrigen, ParadaDestino, KmPactados, Comentario, UsuarioId, Fecha, Modo)
VALUES (@Emp, @O, @D, @V, coalesce(@Comentario, ''),
        (SELECT rowid FROM Usuarios WHERE Usuario = @UsuarioSesion),
        getdate(), CAST(coalesce(@Modo, 0) AS INT));
