-- Guardias_Codigo_Generar(@Empresa, @OficinaDeTrafico)
-- The code of a new guard shift or template of a company's traffic office
-- (combo texts): the next number over the numeric codes of both. No row
-- for an office that is not the company's.
SELECT codigo(@Empresa) AS "@E", codigo(@OficinaDeTrafico) AS "@O";
SELECT printf('%d', coalesce(max(n), 0) + 1) AS "Codigo::varchar(6)"
  FROM (SELECT CAST(Codigo AS INT) AS n FROM Guardias
         WHERE Empresa = @E AND AgenciaTrafico = @O AND Codigo GLOB '[0-9]*' AND Codigo NOT GLOB '*[^0-9]*'
        UNION ALL
        SELECT CAST(Codigo AS INT) FROM Guardias_Plantillas
         WHERE Empresa = @E AND AgenciaTrafico = @O AND Codigo GLOB '[0-9]*' AND Codigo NOT GLOB '*[^0-9]*')
 WHERE EXISTS (SELECT 1 FROM Agencias WHERE Agencia = @O AND Empresa = @E AND EsTrafico = 'S');
