-- Pre-assigns the person @Legajo of company @Empresa (a code or a combo
-- text) in role @Rol on the service of the picked day (see
-- Preasignar_Servicio.sql), on stages @Desde to @Hasta or, with
-- @FueraLinea, on the whole trip; refuses as the included checks say.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp", CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@Leg",
       upper(trim(coalesce(@Rol, ''))) AS "@Rol";
SELECT 7 AS "@refuse", 'Rol de preasignación inválido: ' || @Rol AS "@message" WHERE @Rol NOT IN ('C1', 'C2', 'AZ');
SELECT 8 AS "@refuse", 'No hay ninguna persona seleccionada' AS "@message" WHERE @Leg IS NULL;
@include crew/_common/Preasignar_Servicio.sql;
@include crew/_common/PreasignacionesReemplazadasTmp.sql;
@include crew/_common/Preasignar_Validar.sql;
@include crew/_common/Preasignar_Grabar.sql;
