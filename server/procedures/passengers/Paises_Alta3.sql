-- Paises_Alta3(@Pais, @Descripcion, @PaisInt, @PaisAFIP, @Usuario)
-- Adds a country, or changes the one of that code: its description, ISO
-- code and tax-authority code.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(trim(coalesce(@Pais, ''))) AS "@Codigo", trim(coalesce(@Descripcion, '')) AS "@Texto";
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Servicios Fuera de Línea (Pasajeros)' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 'Lista Pasajeros Int' AS "@AccionDerecho", @TieneDerecho AS "@PrimerDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para agregar países' AS "@message" WHERE NOT (@TieneDerecho OR @PrimerDerecho);
SELECT 2 AS "@refuse", 'Debe ingresar un código válido' AS "@message" WHERE @Codigo = '' OR length(@Codigo) > 3;
SELECT 3 AS "@refuse", 'Debe ingresar una descripción válida' AS "@message" WHERE @Texto = '';
SELECT 4 AS "@refuse", 'Ya existe el país ' || Descripcion AS "@message"
  FROM Paises WHERE upper(Descripcion) = upper(@Texto) AND Pais <> @Codigo;
INSERT OR IGNORE INTO Paises (Pais, Descripcion) VALUES (@Codigo, @Texto);
UPDATE Paises SET Descripcion = @Texto, PaisInt = upper(trim(coalesce(@PaisInt, ''))), PaisAFIP = trim(coalesce(@PaisAFIP, ''))
 WHERE Pais = @Codigo;
SELECT 0 AS Error, '' AS Mensaje;
