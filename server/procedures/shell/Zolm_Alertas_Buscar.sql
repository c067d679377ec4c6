-- Zolm_Alertas_Buscar(@Usuario, @Agencia, @Modulo)
SELECT Tipo, Texto, Gravedad, Titulo, Continuacion FROM Zolm_Alertas
 WHERE (Usuario IS NULL OR Usuario = @Usuario)
   AND (Agencia IS NULL OR Agencia = @Agencia)
   AND (Modulo IS NULL OR Modulo = @Modulo)
   AND getdate() BETWEEN Desde AND Hasta
 ORDER BY AlertaId;
