-- Unidades_TacografoVto_Asi2(@Empresa, @Chasis, @Vencimiento, @Usuario, @EmpresaLegajo, @Legajo)
-- Stamps a bus's new tachograph-card expiry with who made the change and the
-- staff member who changed the card (company code and file number; blank:
-- none), and marks the bus's earlier card alarms solved. Writes no answer; a
-- bus that does not exist fails the whole batch.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa)
           AS "@Codigo",
       fecha(@Vencimiento) AS "@NuevoVto",
       CASE WHEN trim(coalesce(@Legajo, '')) = '' THEN NULL ELSE CAST(trim(@Legajo) AS INT) END AS "@NumeroLegajo";
SELECT 'La unidad de chasis ' || trim(coalesce(@Chasis, '')) || ' no existe' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Internos WHERE Empresa = @Codigo AND Chasis = trim(coalesce(@Chasis, '')));
SELECT 'Falta el vencimiento de la tarjeta' AS "@raiserror" WHERE @NuevoVto IS NULL;
UPDATE Internos SET VtoTacografo = @NuevoVto WHERE Empresa = @Codigo AND Chasis = trim(@Chasis);
INSERT INTO UnidadesTacografos (Empresa, Chasis, Usuario, Fecha, EmpresaLegajo, Legajo)
VALUES (@Codigo, trim(@Chasis), @UsuarioSesion, getdate(), trim(coalesce(@EmpresaLegajo, '')),
        @NumeroLegajo)
ON CONFLICT (Empresa, Chasis) DO UPDATE
   SET Usuario = excluded.Usuario, Fecha = excluded.Fecha, EmpresaLegajo = excluded.EmpresaLegajo,
       Legajo = excluded.Legajo;
UPDATE UnidadesAlarmas SET Solucionado = 1
 WHERE Empresa = @Codigo AND Chasis = trim(@Chasis) AND Tipo = 'TA' AND Vencimiento < @NuevoVto;
