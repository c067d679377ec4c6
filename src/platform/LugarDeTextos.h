#pragma once
// The room a control lacks to show its text whole, and how it asks its
// window for it: a list that a load left with texts cut, a field or a combo
// narrower than its text. The window grows for them within its screen's
// work area (Ventana); a text that still does not fit is elided.

#include <QEvent>

class QWidget;

namespace Plataforma::LugarDeTextos {

// Pixels of width the control lacks to show its texts whole: a grid's
// (vaSpread::AnchoQueFalta), a field's or an editable combo's text, a
// closed list's chosen item. 0 when it shows them, or it is hidden.
int Falta(const QWidget* control);

// What the window's controls lack in all (those in sight, outside lists).
int FaltaEn(const QWidget* ventana);

// The event a control sends its window to ask for that room (once until
// the window takes it).
QEvent::Type Pedido();
void Pedir(QWidget* control);
// The window took the request: the next one is sent again.
void Atendido(QWidget* ventana);

} // namespace Plataforma::LugarDeTextos
