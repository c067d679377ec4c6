-- Guardias_Personal_Cierre_Ins(@Id, @FechaSalida, @Usuario, @Nota)
-- Closes an open guard shift for the service the person was assigned to.
SELECT 1 AS "@refuse", 'La guardia no existe o ya está cerrada' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM GuardiasPersonal WHERE Id = CAST(trim(coalesce(@Id, '')) AS INT) AND CierreFecha IS NULL);
UPDATE GuardiasPersonal SET CierreFecha = getdate(), CierreSalida = fecha(@FechaSalida), CierreUsuario = coalesce(@Usuario, ''),
       CierreNota = coalesce(@Nota, '')
 WHERE Id = CAST(trim(@Id) AS INT);
SELECT 0 AS Error, '' AS Mensaje;
