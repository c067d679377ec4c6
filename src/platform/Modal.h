#pragma once
// The one place that shows a window modally. Returns when the window ends
// (it hides, it is closed while hidden, or it is destroyed), with the
// dialog's result code. While it is shown it stands
// over its opener, the window it blocks (the window system keeps it above
// that one), and it is never left minimized while it blocks: minimized, it
// takes the windows it blocks down with it, and any of them restored or
// given the focus brings it back on top. Tests switch on the hook: the
// window is then shown without a modal loop, a script queued for its class
// plays the user, and the window is hidden again before the call returns.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Plataforma {

int MostrarModal(QWidget* ventana);

// The same show, always with its own loop, also while the tests' hook is on:
// for the message box, whose answers tests give through the message hook.
int EsperarModal(QWidget* ventana);

// Hides a window shown modally while it opens another in its place: its
// show goes on, and ends when it closes (hidden as it is) or hides again.
void OcultarSinTerminar(QWidget* ventana);

// The window a new window opens over: the given one or else the active
// window (else the innermost modal one), or the window that one stands over
// while it is hidden; null when none is shown.
QWidget* Abridor(QWidget* desde = nullptr);

namespace GanchoModal {
using Guion = std::function<void(QWidget*)>;
void Activar(bool activo);
bool Activo();
// Queues a script for the next modal show of a window of that class
// ("*" for any class). Scripts run once, first queued first.
void Guionar(const QString& clase, Guion guion);
// Class names of the windows shown modally, in order.
const QStringList& Abiertas();
void Limpiar();
}

} // namespace Plataforma
