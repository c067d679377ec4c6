-- Refuses the call unless the session's user may assign concepts to
-- services and use the quick assignment (both rights of the board).
SELECT 'Asignar Conceptos a Servicios' AS "@Derecho", 'asignar Conceptos a Servicios' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
SELECT 'Asignación Rápida de Conceptos' AS "@Derecho", 'usar la Asignación Rápida de Conceptos' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
