// "Consulta de Plano de Micro" of the earlier generation: the current viewer,
// which shows a map as the earlier one did.

#include "VariantesAsientos.h"

ZOLM_VARIANTE_ASIENTOS(frmPlanoMicroConsultar, "frmPlanoMicroConsultar2", {})
