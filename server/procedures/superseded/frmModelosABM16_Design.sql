-- frmModelosABM16_Design(@Empresa, @Modelo, @Nuevo)
-- Design procedure of the second model editor: the current editor's lists,
-- discounts and model row, then its calendar sets (masks, year rows,
-- holidays with their description, dated services).
@include planning/_common/Modelos_Design.sql;
@include planning/_common/Modelos_Design_Calendario.sql;
