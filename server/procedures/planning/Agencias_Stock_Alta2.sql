-- Agencias_Stock_Alta2(@Empresa, @Servicio)
-- Takes the session's seat-stock rows of the model as its fixed seats, in
-- place of those it had (the seats of its pre-link stay): each seat for its
-- agency, from the stop its type names. A seat sent twice keeps its first
-- row. Refused, with nothing changed, for a model that does not exist, an
-- agency that is not the company's, a seat the model's seat map lacks or its
-- pre-link holds, and a stop that is not one of the journey's (for type A,
-- the agency's own stop). The rows of the model are taken out of the table.
@include shell/_common/Usuario_Sesion.sql;
@include planning/_common/Agencias_Stock_Aplicar.sql;
