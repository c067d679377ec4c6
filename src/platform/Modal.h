#pragma once
// The one place that shows a window modally. Returns when the window hides or
// closes itself, with the dialog's result code. Tests switch on the hook: the
// window is then shown without a modal loop, a script queued for its class
// plays the user, and the window is hidden again before the call returns.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Plataforma {

int MostrarModal(QWidget* ventana);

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
