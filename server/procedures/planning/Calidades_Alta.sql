-- Calidades_Alta(@Empresa, @Codigo, @Descripcion, @Orden, @CalidadLegal, @Color, @Video, @Bano, @Bar, @Musica, @Cama, @SemiCama, @Azafata, @Telefono, @Expendedora, @Aire)
-- Saves a service quality, new or modified (one argument per column of
-- Calidades_Consulta, in its order). The code holds neither "-" nor "/";
-- the colour is never white and, when not black, no other quality of the
-- company has it; the category is a legal quality's code.
SELECT codigo(@Empresa) AS "@E",
       trim(coalesce(@Codigo, '')) AS "@Q",
       codigo(@CalidadLegal) AS "@Legal",
       CASE WHEN trim(coalesce(@Color, '')) GLOB '[0-9]*' AND NOT trim(@Color) GLOB '*[^0-9]*' THEN CAST(trim(@Color) AS INT)
            ELSE -1 END AS "@Col";
SELECT 1 AS "@refuse", 'Por Favor, Ingrese Código de Calidad' AS "@message" WHERE @Q = '';
SELECT 2 AS "@refuse", 'El caracter  '' - ''  no está permitido en el código' AS "@message"
 WHERE instr(@Q, '-') > 0 OR instr(@Q, '/') > 0;
SELECT 3 AS "@refuse", 'El código de Calidad no puede tener más de dos caracteres' AS "@message" WHERE length(@Q) > 2;
SELECT 4 AS "@refuse", 'Por Favor, Ingrese Nombre de Calidad' AS "@message" WHERE trim(coalesce(@Descripcion, '')) = '';
SELECT 5 AS "@refuse", 'Por Favor, Ingrese un Color Válido.' AS "@message" WHERE @Col < 0 OR @Col >= 16777215;
SELECT 6 AS "@refuse", 'El color ya existe en otra categoría.' AS "@message"
 WHERE @Col > 0 AND EXISTS (SELECT 1 FROM CalidadesServiciosDetalle WHERE Empresa = @E AND Color = @Col AND Calidad <> @Q);
SELECT 7 AS "@refuse", 'Debe seleccionar una categoría de servicio válida' AS "@message"
 WHERE @Legal <> '' AND NOT EXISTS (SELECT 1 FROM CalidadesLegales WHERE Codigo = @Legal);
SELECT 8 AS "@refuse", 'No existe la empresa ' || @E AS "@message" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @E);
INSERT INTO CalidadesServicios (Empresa, Calidad, Descripcion)
SELECT @E, @Q, '' WHERE NOT EXISTS (SELECT 1 FROM CalidadesServicios WHERE Empresa = @E AND Calidad = @Q);
UPDATE CalidadesServicios
   SET Descripcion = substr(trim(@Descripcion), 1, 30),
       CalidadLegal = coalesce((SELECT Descripcion FROM CalidadesLegales WHERE Codigo = @Legal), '')
 WHERE Empresa = @E AND Calidad = @Q;
INSERT OR REPLACE INTO CalidadesServiciosDetalle (Empresa, Calidad, Orden, Color, Video, Bano, Bar, Musica, Cama, SemiCama,
                                                  Azafata, Telefono, Expendedora, Aire)
VALUES (@E, @Q, CAST(trim(coalesce(@Orden, '0')) AS INT), @Col,
        trim(coalesce(@Video, '')) = '1', trim(coalesce(@Bano, '')) = '1', trim(coalesce(@Bar, '')) = '1',
        trim(coalesce(@Musica, '')) = '1', trim(coalesce(@Cama, '')) = '1', trim(coalesce(@SemiCama, '')) = '1',
        trim(coalesce(@Azafata, '')) = '1', trim(coalesce(@Telefono, '')) = '1', trim(coalesce(@Expendedora, '')) = '1',
        trim(coalesce(@Aire, '')) = '1');
SELECT 0 AS Error, '' AS Mensaje;
