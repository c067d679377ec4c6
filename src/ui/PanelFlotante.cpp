/*
 * Toggles or hides a panel, going by its own hidden flag.
 */
#include "PanelFlotante.h"

#include <QWidget>

namespace PanelFlotante {

void Alternar(QWidget* panel, const std::function<void()>& ubicar, QWidget* primero)
{
    // isHidden tells an explicit hide, so a shown panel whose window is off screen still counts as
    // shown.
    if (!panel->isHidden()) {
        panel->hide();
        return;
    }
    ubicar();
    panel->show();
    panel->raise();
    primero->setFocus();
}

void Ocultar(QWidget* panel, QWidget* ventana)
{
    if (panel->isHidden())
        return;
    panel->hide();
    ventana->repaint();
}

} // namespace PanelFlotante
