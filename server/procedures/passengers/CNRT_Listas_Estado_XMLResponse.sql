-- CNRT_Listas_Estado_XMLResponse(@ServicioId, @ListaEstadoId)
-- The regulator's reply to one state of the service's list, empty when there is none.
SELECT coalesce((SELECT e.XMLResponse FROM CNRT_ListasEstados e
                  WHERE e.ServicioId = @ServicioId AND e.EstadoId = @ListaEstadoId), '') AS "XMLResponse::text";
