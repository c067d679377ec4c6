// "Traspaso de Pasajeros" of the earlier bus assignment: the current
// reseating window, given its departures "mm/dd/yyyy hh:nn". Its caller holds
// the service's lock, as the current window's does.

#include "VariantesAsientos.h"

ZOLM_VARIANTE_ASIENTOS(frmServiciosAsignarMenor, "frmServiciosAsignarMenor2", {{"FechaMesPrimero", true}})
