#pragma once
// The ways a user ends a window shown modally over another: its close box,
// Escape, Alt+F4, its own button, and minimized then restored from the task
// bar before its close box. Called from inside the window's show
// (ModalReal::Mostrar), so the loop that a way fails to end is the test's
// failure, never a hung test.
//
//   ModalReal::Mostrar(&vista, [&] { paso = FormasDeTerminar::Terminar(&vista, forma, lista); }, &falla);

#include <QString>

class QAbstractButton;
class QWidget;

namespace FormasDeTerminar {

enum class Forma { CajaDeCierre, Escape, AltF4, SuBoton, MinimizadaYRestaurada };
inline constexpr Forma kTodas[] = {Forma::CajaDeCierre, Forma::Escape, Forma::AltF4, Forma::SuBoton,
                                   Forma::MinimizadaYRestaurada};

// Windows that give Escape another use (a panel it closes, the board's and
// the planning's own keys): Escape does not cancel them.
bool GuardaEscape(const QString& clase);

// "close box", "Escape", ... for the test's messages.
QString Nombre(Forma forma);

// Minimized, and its opener (taken down with it) restored from the task bar:
// the window comes back on top with the focus while its opener takes nothing.
// Empty, or what went wrong.
QString MinimizarYRestaurar(QWidget* ventana, QWidget* abridor);

// The window, standing over `debajo`, made the active one and ended that
// way (`boton`: its own button, when it has one). A window the way leaves
// open is then closed by its close box, as a user would (the desktop takes
// Alt+F4 for a window that does not); `porSiMisma` says whether the way
// itself ended it. Empty, or what went wrong.
QString Terminar(QWidget* ventana, Forma forma, QWidget* debajo, QAbstractButton* boton = nullptr,
                 bool* porSiMisma = nullptr);

} // namespace FormasDeTerminar
