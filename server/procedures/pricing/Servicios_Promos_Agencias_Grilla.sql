-- Servicios_Promos_Agencias_Grilla(@Empresa, @Codigo, @Nombre, @Localidad, @Provincia, @Pais)
-- The active sales agencies of a company (a combo text: its code counts)
-- whose code begins with @Codigo, whose name and locality contain @Nombre
-- and @Localidad (case aside), in province @Provincia and country @Pais
-- (codes; empty: any), unticked.
SELECT codigo(@Empresa) AS "@EmpresaPromo", upper(trim(coalesce(@Codigo, ''))) AS "@Cod",
       lower(trim(coalesce(@Nombre, ''))) AS "@Nom", lower(trim(coalesce(@Localidad, ''))) AS "@Loc",
       codigo(@Provincia) AS "@Prov", codigo(@Pais) AS "@Pai";
SELECT 'N' AS "CB_Sel::char(1)", a.Agencia AS "Codigo::char(6)", a.Nombre AS "Nombre::varchar(50)",
       coalesce(pa.Localidad, '') AS "Localidad::varchar(50)", coalesce(pa.Provincia, '') AS "Provincia::varchar(50)",
       coalesce(pa.Pais, '') AS "Pais::varchar(30)"
  FROM Agencias_Empresas ae
  JOIN Agencias a ON a.Agencia = ae.Agencia AND a.Activa = 'S'
  LEFT JOIN Paradas pa ON pa.Parada = a.Parada
 WHERE ae.Empresa = @EmpresaPromo
   AND substr(a.Agencia, 1, length(@Cod)) = @Cod
   AND instr(lower(a.Nombre), @Nom) > 0
   AND instr(lower(coalesce(pa.Localidad, '')), @Loc) > 0
   AND (@Pai = '' OR EXISTS (SELECT 1 FROM Paises c WHERE c.Pais = @Pai AND c.Descripcion = pa.Pais))
   AND (@Prov = '' OR EXISTS (SELECT 1 FROM Provincias p JOIN Paises c ON c.Pais = p.Pais
                               WHERE p.Provincia = @Prov AND (@Pai = '' OR p.Pais = @Pai)
                                 AND p.Descripcion = pa.Provincia AND c.Descripcion = pa.Pais))
 ORDER BY a.Nombre, a.Agencia;
