/*
 * Sets up the shared DialogoDatoMicro for traffic heads: the constructor hands the base its texts,
 * control names, field names and procedures, and the class itself adds just the current head.
 */
#include "frmAsignarCabecera.h"

#include "ui/RegistroVentanas.h"

namespace {
namespace frmAsignarCabeceraInterno {
// The entries are matched to DialogoDatoMicro::Textos by position, not by name. Two swapped
// entries would still compile, yet a label could then be used as a procedure or field name, so
// keep the order in step with that type.
const DialogoDatoMicro::Textos kTextos = {"Asignar Cabecera de Tráfico",
                                          "Cabecera Actual",
                                          "Nueva Cabecera",
                                          "cboCabeceradeTrafico",
                                          "cmdCabeceraSeleccionar",
                                          "Selección de cabecera (CTRL-S sobre el combo)",
                                          "frmAsignarCabecera_Design",
                                          "CabeceraActual",
                                          "CabecerasTrafico",
                                          "CabeceraId",
                                          "Cabeceras de Tráfico",
                                          "Debe seleccionar una cabecera.",
                                          "Micros_Cabeceras_Cambiar",
                                          "Se asignó la cabecera de forma exitosa.",
                                          "No se pudo asignar la cabecera."};
}
} // namespace

frmAsignarCabecera::frmAsignarCabecera(QWidget* padre)
    : DialogoDatoMicro(padre, frmAsignarCabeceraInterno::kTextos, QStringLiteral("Asignar Cabecera de Tráfico"))
{
}

ZOLM_VENTANA(frmAsignarCabecera)

#include "moc_frmAsignarCabecera.cpp"
