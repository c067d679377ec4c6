// "Plano Micro Excepción" of the earlier generation: the current exception
// seat map, which its callers open, fill and read as the earlier one.

#include "VariantesAsientos.h"

ZOLM_VARIANTE_ASIENTOS(frmPlanoMicroExcepcion, "frmPlanoMicroExcepcion2", {})
