-- Agencias_Empresas_Modelos_Gri(@Empresa, @Modelo)
-- The selling agencies of a model's company, each with whether it earns its
-- commission on the model ("1" or "0") and its surcharge.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@M";
@include planning/_common/AgenciasEmpresasModelos_Marca.sql;
SELECT Agencia AS "Codigo::char(6)", Nombre AS "Agencia::varchar(50)", CAST(Comision AS TEXT) AS "Comision::varchar(1)",
       printf('%.2f', SobreTasa) AS "SobreTasa::varchar(12)"
  FROM MarcasModelo ORDER BY Agencia;
