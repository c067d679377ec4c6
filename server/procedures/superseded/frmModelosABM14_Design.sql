-- frmModelosABM14_Design(@Empresa, @Modelo, @Nuevo)
-- Design procedure of the first model editor: the current editor's lists,
-- discounts and model row, then its calendar in three sets: one row with the
-- twelve month strings, the masks and the period; the holiday dates of the
-- period; the dated services ("0": active). Empty sets for a new model.
@include planning/_common/Modelos_Design.sql;
@include superseded/_common/Modelos_Calendario_Meses.sql;
