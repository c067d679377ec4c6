/*
 * Opens frmModelosButacasFijas2 with a variant that names the older save calls.
 */
#include "frmModelosButacasFijas.h"

#include "ui/RegistroVentanas.h"

// Static, since its result is an argument of the base constructor, before this object exists.
frmModelosButacasFijas2::Variante frmModelosButacasFijas::Primera()
{
    Variante v;
    v.FilaStock = QStringLiteral("Agencias_Stock_Tmp_Alta3");
    v.Aplicar = QStringLiteral("Agencias_Stock_Alta");
    v.Primera = true;
    v.ErrorGrabacion = QStringLiteral("Ha ocurrido un error durante la grabación");
    return v;
}

frmModelosButacasFijas::frmModelosButacasFijas(QWidget* padre)
    : frmModelosButacasFijas2(Primera(), padre)
{
}

ZOLM_VENTANA(frmModelosButacasFijas)

#include "moc_frmModelosButacasFijas.cpp"
