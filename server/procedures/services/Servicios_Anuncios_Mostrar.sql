-- Servicios_Anuncios_Mostrar(@Empresa)
-- Whether the company prints the origin and destination legends on its
-- tickets: Mensaje 1 when it does (general parameter BOLE/LEYE), else 0.
SELECT coalesce((SELECT ValorInt FROM ParametrosGeneralesTrafico
                  WHERE Empresa = codigo(@Empresa) AND Categoria = 'BOLE' AND Parametro = 'LEYE'), 0) AS "Mensaje::int";
