-- The service of a diagram's bar key @Cadena: company (3), code (4) and
-- departure 'dd/mm/yyyy hh:nn' (16), then what the diagram adds (the staff
-- diagram: the file number of the person whose bar it is, 7). Sets @Id (0
-- when no service answers the key) and @LegajoBarra (blank when none).
SELECT coalesce(@Cadena, '') AS "@Clave";
SELECT CASE WHEN substr(@Clave, 8, 16) GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] [0-9][0-9]:[0-9][0-9]'
            THEN substr(@Clave, 14, 4) || '-' || substr(@Clave, 11, 2) || '-' || substr(@Clave, 8, 2) || ' ' || substr(@Clave, 19, 5) || ':00'
       END AS "@SalidaClave";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = substr(@Clave, 1, 3) AND Servicio = substr(@Clave, 4, 4) AND Fecha = @SalidaClave), 0) AS "@Id",
       trim(substr(@Clave, 24, 7)) AS "@LegajoBarra";
