-- Personal_Parejas_Alta(@Empresa)
-- Makes the session's pair rows the stored pairs of the company (its combo
-- text). Answers Error and Msg.
@include shell/_common/Usuario_Sesion.sql;
@include crew/_common/PersonalParejasTmp.sql;
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp";
SELECT 1 AS "@refuse", 'Empresa inválida' AS "@message" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @Emp);
SELECT 2 AS "@refuse", 'El conductor ' || t.Legajo || ' no es un conductor activo de la empresa ' || t.EmpresaLegajo AS "@message"
  FROM PersonalParejasTmp t
 WHERE t.Empresa = @Emp
   AND NOT EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = t.Legajo AND p.Empresa = t.EmpresaLegajo AND p.Activo = 'S'
                      AND p.Funcion = 'Conductor')
 LIMIT 1;
SELECT 3 AS "@refuse", 'El conductor ' || t.Legajo || ' está en más de una pareja' AS "@message"
  FROM PersonalParejasTmp t WHERE t.Empresa = @Emp GROUP BY t.Legajo HAVING count(*) > 1 LIMIT 1;
SELECT 4 AS "@refuse", 'La pareja ' || t.Pareja || ' tiene más de dos conductores' AS "@message"
  FROM PersonalParejasTmp t WHERE t.Empresa = @Emp GROUP BY t.Pareja HAVING count(*) > 2 LIMIT 1;
DELETE FROM PersonalParejas WHERE Empresa = @Emp;
INSERT INTO PersonalParejas (Empresa, Pareja, Mitad, EmpresaLegajo, Legajo, Usuario)
SELECT @Emp, t.Pareja, ROW_NUMBER() OVER (PARTITION BY t.Pareja ORDER BY t.Orden), t.EmpresaLegajo, t.Legajo, @UsuarioSesion
  FROM PersonalParejasTmp t WHERE t.Empresa = @Emp;
DELETE FROM PersonalParejasTmp;
SELECT 0 AS Error, '' AS Msg;
