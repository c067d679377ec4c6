-- Servicios_Personal_Preasignado_Estados_Cb()
-- The states of a crew pre-assignment, for a combo (code, description).
SELECT Estado, Descripcion FROM ServiciosPersonalPreasignadoEstados ORDER BY Estado;
