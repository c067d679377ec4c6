-- frmModelosABM18_Design(@Empresa, @Modelo, @Nuevo)
-- Design procedure of the model editor. The company comes as its code or as
-- a combo text. First the lists of the editor's combos and the company's
-- discounts (those of the model ticked), each after the name of the control
-- it fills, up to "FinAsignar"; then one row: for a new model (@Nuevo '1')
-- the suggested departure order (txtOrdenSalida) and whether the company
-- numbers departures automatically (OrdenSalidaAuto), for an existing one
-- its data (one column per control, combo values as the code and a blank);
-- last the four sets of the model's calendar: masks, year rows, holidays of
-- its period and its dated services (empty for a new model).
@include planning/_common/Modelos_Design.sql;
@include planning/_common/Modelos_Design_Calendario.sql;
