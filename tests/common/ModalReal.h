#pragma once
// A window shown modally as the program shows it, with its own loop (the
// test hook off meanwhile), for the tests of what only the loop shows: a
// window that ends ends its show, a minimized one does not block from out of
// sight. The test's steps run inside the loop from a zero-time timer; a show
// they leave running is a failure that is ended by force, never a hung test.
//
//   QString falla;
//   QVERIFY2(ModalReal::Mostrar(&dialogo, [&] { QVERIFY(Usuario::CajaDeCierre(&dialogo)); }, &falla),
//            qPrintable(falla));

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace ModalReal {

// Shows the window through Plataforma::MostrarModal and runs `dentro` inside
// its loop; true when the show returned once `dentro` was done. Otherwise
// `falla` says so and the show is ended by force.
bool Mostrar(QWidget* ventana, const std::function<void()>& dentro, QString* falla, int* resultado = nullptr);

// Runs `paso` from inside the loop that is running once `listo` holds (a
// window another step is about to show modally is shown): the loop turns
// are counted, not timed; after many without it, `paso` never runs. Nothing
// runs once `contexto` is destroyed.
void CuandoEste(QObject* contexto, const std::function<bool()>& listo, const std::function<void()>& paso);

// Runs `paso` on the window `cual` answers, from inside its show once it
// is shown (as CuandoEste), then watches that show: one that goes on after
// `paso` is done is ended by force and `falla` (which must outlive the show)
// says so, so a window shown by the program's own call, deep in a click,
// never hangs the test.
void DentroDeSuEspera(QObject* contexto, const std::function<QWidget*()>& cual, const std::function<void(QWidget*)>& paso,
                      QString* falla);

// Empty when a click and a key reach the window as the window system
// delivers them (a window a modal one blocks takes neither); else what was lost.
QString TomaClicYTecla(QWidget* ventana);

} // namespace ModalReal
