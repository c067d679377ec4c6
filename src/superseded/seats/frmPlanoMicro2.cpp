// "Diseño de Planos de Asientos" of the earlier generation: the current
// designer with one grid size (the decks grow to the cells loaded), without
// the colour swatch, and with the fixtures written as the earlier designer
// wrote them. Its callers may also ask for the list of the company's maps
// (conCombo).

#include "VariantesAsientos.h"

ZOLM_VARIANTE_ASIENTOS(frmPlanoMicro2, "frmPlanoMicro3",
                       {{"ConTamanos", false}, {"ConColor", false}, {"AgregadosAnteriores", true}})
