-- Modelos_PasajerosInt_Cabecera_Alta(@Empresa, @Modelo, @SalidaDe, @EntradaA, @Por, @ConsignadoA)
-- A batch row of the model editor's save: the header of the model's
-- international passenger list, kept or replaced. No answer.
SELECT codigo(@Empresa) AS "@E",
       trim(coalesce(@Modelo, '')) AS "@Codigo";
SELECT 'Falta el modelo del encabezado de la lista internacional' AS "@raiserror" WHERE @Codigo = '';
INSERT OR REPLACE INTO ModelosPasajerosIntCabecera (Empresa, Modelo, SalidaDe, EntradaA, Por, ConsignadoA)
VALUES (@E, @Codigo, trim(coalesce(@SalidaDe, '')), trim(coalesce(@EntradaA, '')), trim(coalesce(@Por, '')),
        trim(coalesce(@ConsignadoA, '')));
