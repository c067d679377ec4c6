-- The session's temporary rows of a derived service: its journey, payment
-- forms, discounts, stock seats and comments.
@include planning/_comun/RecorridosItemsTmp.sql;
@include services/_comun/FormasPagosServiciosTmp.sql;
@include planning/_comun/DescuentosServiciosTmp.sql;
@include services/_comun/StockTmp.sql;
@include services/_comun/ServiciosComentariosTmp.sql;
