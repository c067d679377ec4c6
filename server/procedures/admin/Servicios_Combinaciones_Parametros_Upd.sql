-- Servicios_Combinaciones_Parametros_Upd(@Minutos)
-- Stores the longest wait at a connection, in minutes. Only a user holding
-- the right over connections may.
@include shell/_common/Usuario_Sesion.sql;
@include admin/_common/DerechoCombinaciones.sql;
SELECT 'Los minutos de espera no son válidos' AS "@raiserror"
 WHERE NOT (trim(coalesce(@Minutos, '')) GLOB '[0-9]*' AND trim(@Minutos) NOT GLOB '*[^0-9]*');
INSERT INTO ServiciosCombinacionesParametros (Clave, MinutosMaximosEspera) VALUES (1, CAST(trim(@Minutos) AS INT))
    ON CONFLICT (Clave) DO UPDATE SET MinutosMaximosEspera = excluded.MinutosMaximosEspera;
