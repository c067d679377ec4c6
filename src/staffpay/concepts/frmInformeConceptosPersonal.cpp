/*
 * Passes its own caption and false to InformePersonal, which carries all behaviour beyond this
 * constructor.
 */
#include "frmInformeConceptosPersonal.h"

#include "ui/RegistroVentanas.h"

frmInformeConceptosPersonal::frmInformeConceptosPersonal(QWidget* padre)
    : InformePersonal(padre, QStringLiteral("Conceptos por Personal"), false)
{
}

ZOLM_VENTANA(frmInformeConceptosPersonal)

#include "moc_frmInformeConceptosPersonal.cpp"
