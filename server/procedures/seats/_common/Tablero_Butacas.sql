-- The seat rows of the seat board: the seats of seat map @DistribucionTablero
-- of company @EmpresaTablero, and the seats the passengers of service
-- @ServicioButacas sit on (NULL: none), so that no passenger is left without
-- a row; by number.
SELECT x.Butaca AS "Butaca::varchar(4)"
  FROM (SELECT CAST(trim(b.Texto) AS INT) AS Butaca FROM DistribucionesButacas b
         WHERE b.Empresa = @EmpresaTablero AND b.Distribucion = @DistribucionTablero
           AND trim(b.Texto) <> '' AND trim(b.Texto) NOT GLOB '*[^0-9]*'
        UNION
        SELECT p.Butaca FROM ServiciosPasajeros p WHERE p.ServicioId = @ServicioButacas AND p.Butaca > 0) x
 ORDER BY x.Butaca;
