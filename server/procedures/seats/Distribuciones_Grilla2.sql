-- Distribuciones_Grilla2(@Empresa)
-- The seat maps of a company, by code.
SELECT CAST(Distribucion AS TEXT) AS "Codigo::varchar(2)", Descripcion, Comentario, Pisos, Asientos,
       CASE WHEN Anulado <> 0 THEN 'S' ELSE 'N' END AS "Anulado::char(1)"
  FROM Distribuciones
 WHERE Empresa = @Empresa
 ORDER BY Distribucion;
