-- Distribuciones_Utilizada2(@Empresa, @Distribucion)
-- Whether a seat map is in use, so that it cannot be withdrawn: by services
-- from today on that are not deleted, or by buses. Error 0: not in use;
-- otherwise Msg says by what.
SELECT (SELECT count(*) FROM Servicios
         WHERE Empresa = @Empresa AND Distribucion = @Distribucion AND Fecha >= date(getdate())
           AND Estado NOT IN ('Anulado', 'SE')) AS "@Servicios",
       (SELECT count(*) FROM InternosDistribuciones
         WHERE Empresa = @Empresa AND Distribucion = @Distribucion) AS "@Unidades";
SELECT CASE WHEN @Servicios + @Unidades > 0 THEN 1 ELSE 0 END AS "Error::int",
       CASE WHEN @Servicios + @Unidades = 0 THEN ''
            ELSE 'El plano de asientos se encuentra asignado a ' ||
                 CASE WHEN @Servicios > 0 THEN @Servicios || ' servicio' || CASE WHEN @Servicios > 1 THEN 's' ELSE '' END
                                               || ' a partir de hoy' ELSE '' END ||
                 CASE WHEN @Servicios > 0 AND @Unidades > 0 THEN ' y a ' ELSE '' END ||
                 CASE WHEN @Unidades > 0 THEN @Unidades || ' unidad' || CASE WHEN @Unidades > 1 THEN 'es' ELSE '' END
                      ELSE '' END || '.'
       END AS "Msg::varchar(200)";
