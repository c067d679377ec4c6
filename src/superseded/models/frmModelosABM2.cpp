/*
 * Runs the frmModelosABM4 editor with the settings of generation 2.
 */
#include "frmModelosABM2.h"

#include "ui/RegistroVentanas.h"

frmModelosABM2::frmModelosABM2(QWidget* padre)
    : frmModelosABM4(GeneracionModelo::De(2), padre)
{
}

ZOLM_VENTANA(frmModelosABM2)

#include "moc_frmModelosABM2.cpp"
