/*
 * Sets up the shared DialogoDatoMicro for lines: the constructor supplies the texts, control
 * names, field names and procedures, and the base does the rest of the work.
 */
#include "frmAsignarLinea.h"

#include "ui/RegistroVentanas.h"

namespace {
namespace frmAsignarLineaInterno {
// Position decides what each entry means, as laid down by DialogoDatoMicro::Textos. An entry added
// to or moved in that type has to be added or moved here as well, since the compiler cannot tell
// one text from another.
const DialogoDatoMicro::Textos kTextos = {"Asignar Línea",
                                          "Linea Actual",
                                          "Nueva Linea",
                                          "cboLineas",
                                          "cmdLineaSeleccionar",
                                          "Selección de línea (CTRL-S sobre el combo)",
                                          "frmAsignarLinea_Design",
                                          "LineaActual",
                                          "Linea",
                                          "",
                                          "Lineas",
                                          "Debe seleccionar una línea.",
                                          "Micros_Lineas_Cambiar",
                                          "Se asignó la línea de forma exitosa.",
                                          "No se pudo asignar la línea."};
}
} // namespace

frmAsignarLinea::frmAsignarLinea(QWidget* padre)
    : DialogoDatoMicro(padre, frmAsignarLineaInterno::kTextos, QStringLiteral("Asignar Línea  "))
{
}

ZOLM_VENTANA(frmAsignarLinea)

#include "moc_frmAsignarLinea.cpp"
