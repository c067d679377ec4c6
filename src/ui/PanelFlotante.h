#pragma once
// A panel that floats over its window (the boards' geographic filters): a
// button shows and hides it, a cancel hides it.

#include <functional>

class QWidget;

namespace PanelFlotante {

// Hidden when it shows; else placed by ubicar, shown on top, and the focus
// goes to its first field.
void Alternar(QWidget* panel, const std::function<void()>& ubicar, QWidget* primero);

// Hidden when it shows, the window under it repainted.
void Ocultar(QWidget* panel, QWidget* ventana);

} // namespace PanelFlotante
