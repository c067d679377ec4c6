-- Personal_Reintegros_Param_Grilla(@Empresa)
-- The saved versions of a company's expense parameters, newest first.
SELECT Item, strftime('%d/%m/%Y %H:%M', AltaFecha) AS Fecha, AltaUsuario AS Usuario,
       printf('%.2f', ValorDesayuno) AS Desayuno, printf('%.2f', ValorAlmuerzo) AS Almuerzo,
       printf('%.2f', ValorMerienda) AS Merienda, printf('%.2f', ValorCena) AS Cena, printf('%.2f', ValorCama) AS Cama,
       CASE ModoCalculo WHEN 'S' THEN 'Por servicios' ELSE 'Por horarios' END AS "Modo cálculo"
  FROM ReintegrosParametros WHERE Empresa = trim(coalesce(@Empresa, '')) ORDER BY Item DESC;
