-- Distribuciones_Cb2(@Empresa, @Activas = '1')
-- The seat maps of a company for a combo.
SELECT printf('%d', Distribucion) AS "Distribucion::varchar(4)", Descripcion FROM Distribuciones
 WHERE Empresa = trim(@Empresa) ORDER BY Distribucion;
