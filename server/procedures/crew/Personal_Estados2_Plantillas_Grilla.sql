-- Personal_Estados2_Plantillas_Grilla(@Empresa)
-- The staff-state templates of a company, annulled ones included.
@include crew/_common/Empresa_Estados.sql;
SELECT PlantillaId AS "Id::int", Codigo AS "Codigo::char(4)", Descripcion AS "Descripcion::varchar(60)",
       AltaUsuario AS "AltaUsuario::varchar(20)", strftime('%d/%m/%Y', AltaFecha) AS "AltaFecha::varchar(10)",
       CASE WHEN Anulado = 1 THEN '1' ELSE '0' END AS "Anulado::char(1)"
  FROM PersonalEstadosPlantillas
 WHERE Empresa = @Emp
 ORDER BY Codigo;
