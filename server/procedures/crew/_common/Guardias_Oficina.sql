-- The company and the traffic office a guard-shift save names: @Empresa and
-- @OficinaDeTrafico are combo texts or codes; sets @E and @O, and refuses
-- (1) an unknown company or an office that is not a traffic office of it.
SELECT codigo(@Empresa) AS "@E", codigo(@OficinaDeTrafico) AS "@O";
SELECT 1 AS "@refuse", 'La empresa no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
SELECT 1 AS "@refuse", 'La oficina de tráfico no pertenece a la empresa' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = @O AND Empresa = @E AND EsTrafico = 'S');
