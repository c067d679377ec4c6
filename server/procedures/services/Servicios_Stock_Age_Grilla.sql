-- Servicios_Stock_Age_Grilla(@Empresa, @Servicio, @Fecha)
-- The seats of a service held in stock, counted per agency.
SELECT ServicioId AS "@Id" FROM Servicios
 WHERE Empresa = substr(trim(@Empresa), 1, 3) AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
SELECT b.Agencia AS "Agencia::char(6)", coalesce(a.Nombre, '') AS "Nombre::varchar(50)",
       count(*) AS "Butacas::int"
  FROM ServiciosStockButacas b LEFT JOIN Agencias a ON a.Agencia = b.Agencia
 WHERE b.ServicioId = @Id AND b.Historico = 0
 GROUP BY b.Agencia
 ORDER BY b.Agencia;
