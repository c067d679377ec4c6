// "Traspaso de Pasajeros" of the earlier transfer: the current transfer
// window, whose save ends in the earlier apply call, which takes no form,
// and where a ticket's origin end released over the seat column takes the
// first stop.
// Its caller holds service 1's transfer lock, as the current window's does;
// the window locks service 2 itself.

#include "VariantesAsientos.h"

ZOLM_VARIANTE_ASIENTOS(frmServiciosRevolear, "frmServiciosRevolear2",
                       {{"ProcedimientoAlta", QStringLiteral("Servicios_Revoleo_Alta2")},
                        {"FormaAlta", QString()},
                        {"OrigenSobreButacas", true}})
