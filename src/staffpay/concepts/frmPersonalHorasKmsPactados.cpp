/*
 * Hands InformePersonal a caption and true; nothing else sets this window apart in its
 * constructor.
 */
#include "frmPersonalHorasKmsPactados.h"

#include "ui/RegistroVentanas.h"

frmPersonalHorasKmsPactados::frmPersonalHorasKmsPactados(QWidget* padre)
    : InformePersonal(padre, QStringLiteral("Personal Horas Kilómetros "), true)
{
}

ZOLM_VENTANA(frmPersonalHorasKmsPactados)

#include "moc_frmPersonalHorasKmsPactados.cpp"
