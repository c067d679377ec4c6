-- Personal_Parejas_Alta_Tmp(@Empresa, @Pareja, @EmpresaLegajo, @Legajo, @Usuario)
-- One filled half of a pair, in order, for the applying call that follows.
@include crew/_common/PersonalParejasTmp.sql;
SELECT 'Número de pareja inválido' AS "@raiserror" WHERE NOT trim(coalesce(@Pareja, '')) GLOB '[0-9]*'
    OR trim(coalesce(@Pareja, '')) GLOB '*[^0-9]*';
SELECT 'Legajo inválido: ' || coalesce(@Legajo, '') AS "@raiserror" WHERE trim(coalesce(@Legajo, '')) = ''
    OR trim(@Legajo) GLOB '*[^0-9]*';
INSERT INTO PersonalParejasTmp (Empresa, Pareja, EmpresaLegajo, Legajo, Usuario)
VALUES (upper(substr(trim(coalesce(@Empresa, '')), 1, 3)), CAST(trim(@Pareja) AS INT),
        upper(trim(coalesce(@EmpresaLegajo, ''))), CAST(trim(@Legajo) AS INT), coalesce(@Usuario, ''));
