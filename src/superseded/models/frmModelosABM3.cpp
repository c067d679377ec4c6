/*
 * Runs the frmModelosABM4 editor with the settings of generation 3.
 */
#include "frmModelosABM3.h"

#include "ui/RegistroVentanas.h"

frmModelosABM3::frmModelosABM3(QWidget* padre)
    : frmModelosABM4(GeneracionModelo::De(3), padre)
{
}

ZOLM_VENTANA(frmModelosABM3)

#include "moc_frmModelosABM3.cpp"
