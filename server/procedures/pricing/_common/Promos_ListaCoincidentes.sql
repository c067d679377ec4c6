-- The result set of the templates in PromosCoincidentesTmp (of company
-- @EmpresaPromo): number, name, validity, hours, weekdays and how many of
-- the services found each covers.
SELECT p.Numero AS "Numero::int", p.Nombre AS "Nombre::varchar(50)",
       strftime('%d/%m/%Y', p.FechaDesde) AS "Desde::varchar(10)",
       strftime('%d/%m/%Y', p.FechaHasta) AS "Hasta::varchar(10)",
       p.HoraDesde || ' - ' || p.HoraHasta AS "Horario::varchar(13)",
       trim(CASE WHEN p.Domingo THEN 'Do ' ELSE '' END || CASE WHEN p.Lunes THEN 'Lu ' ELSE '' END
         || CASE WHEN p.Martes THEN 'Ma ' ELSE '' END || CASE WHEN p.Miercoles THEN 'Mi ' ELSE '' END
         || CASE WHEN p.Jueves THEN 'Ju ' ELSE '' END || CASE WHEN p.Viernes THEN 'Vi ' ELSE '' END
         || CASE WHEN p.Sabado THEN 'Sa' ELSE '' END) AS "Días::varchar(20)",
       c.Servicios AS "Servicios::int"
  FROM PromosCoincidentesTmp c
  JOIN PromocionesPlantillas p ON p.Empresa = @EmpresaPromo AND p.Numero = c.Numero
 ORDER BY p.Numero;
