-- Personal_Servicios_Conceptos_Delete_V30(@Id)
-- Takes one assigned concept away from a crew member. Only a user holding
-- the right to assign concepts may.
@include shell/_common/Usuario_Sesion.sql;
SELECT 'Asignar Conceptos a Servicios' AS "@Derecho", 'asignar Conceptos a Servicios' AS "@Accion";
@include staffpay/_common/DerechoConceptosSesion.sql;
DELETE FROM Conceptos_Servicios_Personal WHERE rowid = CAST(trim(coalesce(@Id, '')) AS INT);
