-- Personal_Reintegros_Plant_Gri(@Empresa, @Anulados)
-- A company's reimbursement templates: the annulled ones ("1") or the active ones.
SELECT Codigo, Descripcion, DesayunoCant AS Desayuno, AlmuerzoCant AS Almuerzo, MeriendaCant AS Merienda,
       CenaCant AS Cena, CamaCant AS Cama, printf('%.2f', MontoFijo) AS "Monto Fijo", Observaciones
  FROM Reintegros_Plantillas
 WHERE Empresa = codigo(@Empresa) AND Anulada = CASE WHEN trim(coalesce(@Anulados, '')) = '1' THEN '1' ELSE '0' END
 ORDER BY Codigo;
