-- Distribuciones_Alta3(@Opcion, @Empresa, @Distribucion, @Descripcion, @Comentario, @Anulado, @Piso1, @Piso2, @Asientos, @MaximoParados, @AltaFecha, @AltaUsuario)
-- Saves a seat map's header and takes the session's cell rows over as its
-- cells (Distribuciones_Butacas_Alta2); the seat counts and the map's
-- classes follow the cells. @Opcion 'A' creates, 'M' modifies, empty
-- decides by whether the code exists. Returns 0 saved; 10 refused because
-- services from today on or buses use the map (it is being withdrawn, or
-- its seat numbers change while services use it); 20 the map to modify is
-- gone; 30 the code to create is taken; 40 no company, code or name, or no
-- seat among the cells.
@include shell/_common/Usuario_Sesion.sql;
@include seats/_common/DistribucionesButacasTmp.sql;
SELECT trim(coalesce(@Empresa, '')) AS "@Emp", trim(coalesce(@Distribucion, '')) AS "@Cod";
SELECT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @Emp AND Distribucion = @Cod) AS "@Existe";
SELECT CASE WHEN upper(trim(coalesce(@Opcion, ''))) IN ('A', 'M') THEN upper(trim(@Opcion))
            WHEN @Existe THEN 'M' ELSE 'A' END AS "@Op";

SELECT 40 AS "@return"
 WHERE @Emp = '' OR @Cod = '' OR trim(coalesce(@Descripcion, '')) = ''
    OR NOT EXISTS (SELECT 1 FROM Empresas WHERE Empresa = @Emp);
SELECT 30 AS "@return" WHERE @Op = 'A' AND @Existe;
SELECT 20 AS "@return" WHERE @Op = 'M' AND NOT @Existe;

-- The seats of the cells sent: whole numbers above 0.
SELECT count(*) AS "@Celdas",
       coalesce(sum(Piso = 'A'), 0) AS "@Piso1", coalesce(sum(Piso <> 'A'), 0) AS "@Piso2"
  FROM DistribucionesButacasTmp
 WHERE Empresa = @Emp AND Distribucion = @Cod
   AND trim(Texto) <> '' AND NOT trim(Texto) GLOB '*[^0-9]*' AND CAST(trim(Texto) AS INTEGER) > 0;
SELECT 40 AS "@return" WHERE @Celdas = 0;
SELECT EXISTS (SELECT 1 FROM DistribucionesButacasTmp
                WHERE Empresa = @Emp AND Distribucion = @Cod AND Piso <> 'A') AS "@DosPisos";

-- In use: services from today on that are not deleted, and buses.
SELECT (SELECT count(*) FROM Servicios
         WHERE Empresa = @Emp AND Distribucion = @Cod AND Fecha >= date(getdate())
           AND Estado NOT IN ('Anulado', 'SE')) AS "@Servicios",
       (SELECT count(*) FROM InternosDistribuciones WHERE Empresa = @Emp AND Distribucion = @Cod) AS "@Unidades";
SELECT coalesce((SELECT Anulado FROM Distribuciones WHERE Empresa = @Emp AND Distribucion = @Cod), 0) AS "@AnuladoAntes";
SELECT EXISTS (SELECT CAST(trim(Texto) AS INTEGER) FROM DistribucionesButacas
                WHERE Empresa = @Emp AND Distribucion = @Cod
                  AND trim(Texto) <> '' AND NOT trim(Texto) GLOB '*[^0-9]*' AND CAST(trim(Texto) AS INTEGER) > 0
               EXCEPT
               SELECT CAST(trim(Texto) AS INTEGER) FROM DistribucionesButacasTmp
                WHERE Empresa = @Emp AND Distribucion = @Cod
                  AND trim(Texto) <> '' AND NOT trim(Texto) GLOB '*[^0-9]*' AND CAST(trim(Texto) AS INTEGER) > 0)
    OR EXISTS (SELECT CAST(trim(Texto) AS INTEGER) FROM DistribucionesButacasTmp
                WHERE Empresa = @Emp AND Distribucion = @Cod
                  AND trim(Texto) <> '' AND NOT trim(Texto) GLOB '*[^0-9]*' AND CAST(trim(Texto) AS INTEGER) > 0
               EXCEPT
               SELECT CAST(trim(Texto) AS INTEGER) FROM DistribucionesButacas
                WHERE Empresa = @Emp AND Distribucion = @Cod
                  AND trim(Texto) <> '' AND NOT trim(Texto) GLOB '*[^0-9]*' AND CAST(trim(Texto) AS INTEGER) > 0)
       AS "@CambianAsientos";
SELECT 10 AS "@return"
 WHERE @Op = 'M'
   AND ((CAST(coalesce(@Anulado, 0) AS INTEGER) <> 0 AND @AnuladoAntes = 0 AND @Servicios + @Unidades > 0)
        OR (@Servicios > 0 AND @CambianAsientos));

INSERT INTO Distribuciones (Empresa, Distribucion, Descripcion, Pisos)
SELECT @Emp, @Cod, trim(@Descripcion), 1 WHERE @Op = 'A';
UPDATE Distribuciones
   SET Descripcion = trim(@Descripcion),
       Comentario = trim(coalesce(@Comentario, '')),
       Anulado = CASE WHEN CAST(coalesce(@Anulado, 0) AS INTEGER) <> 0 THEN 1 ELSE 0 END,
       Pisos = CASE WHEN @DosPisos THEN 2 ELSE 1 END,
       AsientosPiso1 = @Piso1,
       AsientosPiso2 = @Piso2,
       Asientos = @Piso1 + @Piso2,
       MaximoParados = max(0, CAST(coalesce(nullif(trim(@MaximoParados), ''), '0') AS INTEGER)),
       FechaModificacion = getdate(),
       UsuarioModificacion = @UsuarioSesion
 WHERE Empresa = @Emp AND Distribucion = @Cod;

DELETE FROM DistribucionesButacas WHERE Empresa = @Emp AND Distribucion = @Cod;
INSERT INTO DistribucionesButacas (Empresa, Distribucion, Piso, Fila, Columna, Texto, Color, Calidad)
SELECT Empresa, Distribucion, Piso, Fila, Columna, trim(Texto), Color, Calidad
  FROM DistribucionesButacasTmp WHERE Empresa = @Emp AND Distribucion = @Cod;

-- The classes of the map: those still on a seat keep their order, new ones follow.
DELETE FROM DistribucionesCalidades
 WHERE Empresa = @Emp AND Distribucion = @Cod
   AND Calidad NOT IN (SELECT Calidad FROM DistribucionesButacas
                        WHERE Empresa = @Emp AND Distribucion = @Cod AND Calidad IS NOT NULL);
SELECT coalesce(max(Orden), 0) AS "@UltimoOrden" FROM DistribucionesCalidades WHERE Empresa = @Emp AND Distribucion = @Cod;
INSERT INTO DistribucionesCalidades (Empresa, Distribucion, Calidad, Orden, Asientos)
SELECT @Emp, @Cod, Calidad, @UltimoOrden + ROW_NUMBER() OVER (ORDER BY min(Piso), min(Fila * 1000 + Columna)), 0
  FROM DistribucionesButacas
 WHERE Empresa = @Emp AND Distribucion = @Cod AND Calidad IS NOT NULL
   AND Calidad NOT IN (SELECT Calidad FROM DistribucionesCalidades WHERE Empresa = @Emp AND Distribucion = @Cod)
 GROUP BY Calidad;
UPDATE DistribucionesCalidades
   SET Asientos = (SELECT count(*) FROM DistribucionesButacas b
                    WHERE b.Empresa = DistribucionesCalidades.Empresa
                      AND b.Distribucion = DistribucionesCalidades.Distribucion
                      AND b.Calidad = DistribucionesCalidades.Calidad)
 WHERE Empresa = @Emp AND Distribucion = @Cod;

DELETE FROM DistribucionesButacasTmp WHERE Empresa = @Emp AND Distribucion = @Cod;
SELECT 0 AS "@return";
