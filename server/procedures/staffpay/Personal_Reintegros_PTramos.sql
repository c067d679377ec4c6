-- Personal_Reintegros_PTramos(@Empresa, @Servicio, @Fecha)
-- The staff on a dated service (its three roles and those of its sections),
-- drivers first, with the state of their vouchers on it.
SELECT ServicioId AS "@Id" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT '' AS " ", coalesce(nullif(trim(min(q.Empresa)), ''), p.Empresa) AS Empresa, q.Legajo, p.Apellido || ', ' || p.Nombres AS Nombre, p.Funcion AS "Función",
       coalesce((SELECT max(CASE r.Estado WHEN 'I' THEN 'I' ELSE 'E' END) FROM PersonalReintegros r
                  WHERE r.ServicioId = @Id AND r.Legajo = q.Legajo AND r.Estado <> 'A'), '') AS Reintegros
  FROM (SELECT coalesce(EmpresaChofer1, Empresa) AS Empresa, Chofer1 AS Legajo, 1 AS Orden FROM Servicios WHERE ServicioId = @Id AND Chofer1 IS NOT NULL
        UNION SELECT coalesce(EmpresaChofer2, Empresa), Chofer2, 2 FROM Servicios WHERE ServicioId = @Id AND Chofer2 IS NOT NULL
        UNION SELECT coalesce(EmpresaAzafata, Empresa), Azafata, 3 FROM Servicios WHERE ServicioId = @Id AND Azafata IS NOT NULL
        UNION SELECT t.Empresa, t.Legajo, CASE t.Rol WHEN 'C1' THEN 1 WHEN 'C2' THEN 2 ELSE 3 END
          FROM ServiciosTramosPersonal t WHERE t.ServicioId = @Id) q
  JOIN Personal p ON p.Legajo = q.Legajo
 GROUP BY q.Legajo
 ORDER BY min(q.Orden), q.Legajo;
