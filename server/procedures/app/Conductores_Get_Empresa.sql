-- Conductores_Get_Empresa(@Empresa, @Legajo)
-- Active drivers of one company whose file number begins with the typed text.
SELECT printf('%d', Legajo) || ' ' || Apellido || ', ' || Nombres AS "Descripcion::varchar(90)",
       Legajo, Empresa, trim(Apellido) || ', ' || trim(Nombres) AS "Nombre::varchar(90)",
       printf('%d', Legajo) AS "codigo::varchar(10)", Legajo AS "Id::int"
FROM Personal
WHERE Empresa = @Empresa AND Funcion = 'Conductor' AND Activo = 'S'
  AND substr(printf('%d', Legajo), 1, length(trim(@Legajo))) = trim(@Legajo)
ORDER BY Legajo;
