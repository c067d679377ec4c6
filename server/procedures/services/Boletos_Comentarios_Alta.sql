-- Boletos_Comentarios_Alta(@Empresa, @Desde, @Hasta, @Comentario, @Usuario)
-- Adds a comment on all tickets of a company from one day to another (day
-- first, 'dd/mm/yyyy hh:nn'). Answers one row: 0 when it was added;
-- greater than 0 when refused, with the reason and, for a range that
-- overlaps a comment in force, that comment's text.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", @Desde AS "@TextoFecha";
@include services/_common/Fecha_DiaPrimero.sql;
SELECT @FechaLeida AS "@Inicio", @Hasta AS "@TextoFecha";
@include services/_common/Fecha_DiaPrimero.sql;
SELECT @FechaLeida AS "@Fin";
SELECT (SELECT b.Comentario FROM BoletosComentarios b
         WHERE b.Empresa = @E AND b.Anulado = 0 AND b.Desde <= @Fin AND b.Hasta >= @Inicio
         ORDER BY b.Desde LIMIT 1) AS "@Superpuesto";
SELECT CASE
         WHEN @Inicio IS NULL OR @Fin IS NULL THEN 1
         WHEN @Inicio > @Fin THEN 2
         WHEN trim(coalesce(@Comentario, '')) = '' THEN 3
         WHEN length(@Comentario) > 100 THEN 4
         WHEN @Superpuesto IS NOT NULL THEN 5
         ELSE 0 END AS "@Codigo";
INSERT INTO BoletosComentarios (Empresa, Desde, Hasta, Comentario, AltaUsuario, AltaFecha)
SELECT @E, @Inicio, @Fin, @Comentario, @UsuarioSesion, getdate() WHERE @Codigo = 0;
SELECT @Codigo AS "Codigo::int",
       CASE @Codigo
         WHEN 0 THEN ''
         WHEN 1 THEN 'Las fechas del comentario no son válidas'
         WHEN 2 THEN 'La Fecha desde debe ser menor a la Fecha hasta'
         WHEN 3 THEN 'Debe ingresar un comentario'
         WHEN 4 THEN 'El comentario no puede tener más de 100 caracteres'
         ELSE 'El período se superpone con el de otro comentario vigente' END AS "Mensaje::varchar(100)",
       coalesce(@Superpuesto, '') AS "Comentario::varchar(100)";
