-- Modelos_PasajerosInt_Cabecera_Carga(@Empresa, @Modelo, @Modo)
-- The header of a model's international passenger list: where the service
-- leaves from, where it enters, what it passes through and to whom the list
-- goes. A model being created (@Modo '0') has none yet; no row when none is
-- stored.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@Codigo";
SELECT SalidaDe AS "SalidaDe::varchar(40)", EntradaA AS "EntradaA::varchar(40)", Por AS "Por::varchar(90)",
       ConsignadoA AS "ConsignadoA::varchar(90)"
  FROM ModelosPasajerosIntCabecera
 WHERE Empresa = @E AND Modelo = @Codigo AND trim(coalesce(@Modo, '')) <> '0';
