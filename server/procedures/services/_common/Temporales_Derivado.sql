-- The session's temporary rows of a derived service: its journey, payment
-- forms, discounts, stock seats and comments.
@include planning/_common/RecorridosItemsTmp.sql;
@include services/_common/FormasPagosServiciosTmp.sql;
@include planning/_common/DescuentosServiciosTmp.sql;
@include services/_common/StockTmp.sql;
@include services/_common/ServiciosComentariosTmp.sql;
