/*
 * Ends a modal window in one chosen way and reports the first thing that went wrong as text, empty
 * when nothing did. `Terminar` first checks that the window stands over its opener and takes the
 * focus, then tries the way, and finally uses the close box on a window still open. It has to run
 * while the window is shown.
 */
#include "FormasDeTerminar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "ModalReal.h"
#include "Usuario.h"

namespace FormasDeTerminar {

bool GuardaEscape(const QString& clase)
{
    static const QStringList propias = {"frmServiciosEnVenta", "frmPlanificacion"};
    return propias.contains(clase);
}

QString Nombre(Forma forma)
{
    switch (forma) {
    case Forma::CajaDeCierre:
        return QStringLiteral("its close box");
    case Forma::Escape:
        return QStringLiteral("Escape");
    case Forma::AltF4:
        return QStringLiteral("Alt+F4");
    case Forma::SuBoton:
        return QStringLiteral("its own button");
    case Forma::MinimizadaYRestaurada:
        return QStringLiteral("minimized and restored");
    }
    return {};
}

QString MinimizarYRestaurar(QWidget* ventana, QWidget* abridor)
{
    if (!Usuario::Minimizar(ventana))
        return QStringLiteral("it could not be minimized");
    // The opener must go down together with the window, and the wait gives the desktop time to do
    // it.
    if (!QTest::qWaitFor([&] { return abridor->isMinimized(); }))
        return QStringLiteral("minimized, it left the window it blocks in sight");
    abridor->showNormal();
    if (!QTest::qWaitFor([&] { return !ventana->isMinimized() && QApplication::activeWindow() == ventana; }))
        return QStringLiteral("its opener restored, it stayed down");
    // An empty answer here means that the click and the key got through to the opener.
    if (ModalReal::TomaClicYTecla(abridor).isEmpty())
        return QStringLiteral("its opener took the user's input while it was shown");
    return {};
}

QString Terminar(QWidget* ventana, Forma forma, QWidget* debajo, QAbstractButton* boton, bool* porSiMisma)
{
    if (porSiMisma)
        *porSiMisma = false;
    QString paso;
    // The native handle is null until the window has been created, so it is tested before its
    // parent is asked for.
    if (!ventana->windowHandle() || ventana->windowHandle()->transientParent() != debajo->windowHandle())
        paso = QStringLiteral("it does not stand over the window it blocks");
    else if (!Usuario::Mostrar(ventana))
        paso = QStringLiteral("it does not take the focus");
    if (paso.isEmpty()) {
        switch (forma) {
        case Forma::Escape:
            if (!Usuario::Tecla(QKeySequence(Qt::Key_Escape)))
                paso = QStringLiteral("Escape could not be pressed");
            break;
        case Forma::AltF4:
            if (!Usuario::Tecla(QKeySequence(QStringLiteral("Alt+F4"))))
                paso = QStringLiteral("Alt+F4 could not be pressed");
            break;
        case Forma::SuBoton:
            // Without a button nothing is pressed, and the window is left to the close box below.
            if (boton && !Usuario::Pulsar(boton))
                paso = QStringLiteral("its button could not be pressed");
            break;
        case Forma::MinimizadaYRestaurada:
            paso = MinimizarYRestaurar(ventana, debajo);
            break;
        case Forma::CajaDeCierre:
            break;
        }
    }
    // In these two ways the close box is the way itself, so its effect is read after using it. In
    // the others it is read before, or the fallback would be credited to Escape, Alt+F4 or the
    // button.
    const bool cerrarLaCaja = forma == Forma::CajaDeCierre || forma == Forma::MinimizadaYRestaurada;
    if (porSiMisma && !cerrarLaCaja)
        *porSiMisma = !ventana->isVisible();
    // The close box is tried even when `paso` already holds a failure, so the modal loop can end;
    // the test on `paso` comes last and only keeps the first message.
    if (ventana->isVisible() && !Usuario::CajaDeCierre(ventana) && paso.isEmpty())
        paso = QStringLiteral("its close box is out of reach");
    if (porSiMisma && cerrarLaCaja)
        *porSiMisma = !ventana->isVisible();
    return paso;
}

} // namespace FormasDeTerminar
