-- Reads @FechaPedido, the request day as 'm/d/yyyy' (month first, no
-- leading zeros needed); '', NULL and '01/01/1900' are no day. Sets @Pedido.
SELECT CASE WHEN trim(coalesce(@FechaPedido, '')) IN ('', '01/01/1900', '1/1/1900') THEN NULL
            ELSE date(fecha(trim(@FechaPedido))) END AS "@Pedido";
