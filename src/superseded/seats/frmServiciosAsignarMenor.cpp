// "Traspaso de Pasajeros" of the earlier bus assignment: the current
// reseating window, given its departures "mm/dd/yyyy hh:nn", where a ticket's
// origin end released over the seat column takes the first stop. Its caller
// holds the service's lock, as the current window's does.

#include "VariantesAsientos.h"

ZOLM_VARIANTE_ASIENTOS(frmServiciosAsignarMenor, "frmServiciosAsignarMenor2",
                       {{"FechaMesPrimero", true}, {"OrigenSobreButacas", true}})
