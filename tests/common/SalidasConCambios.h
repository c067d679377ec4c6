#pragma once
// The four ways a user leaves a window (Escape, its cancel button, the close
// box, Alt+F4), and one of them taken with a change the user has not saved:
// asked once; "No" keeps the window shown as it was, the change and the
// focus with it; "Sí" closes it.
//
//   void salirPregunta_data() { SalidasConCambios::Filas(); }
//   void salirPregunta()
//   {
//       QFETCH(SalidasConCambios::Forma, forma);
//       ... a change made in the shown window w ...
//       SalidasConCambios::PreguntaUnaVez(&w, forma, w.cmdCancelar, pregunta, [&] { return w.txtNombre->text(); });
//   }

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QWidget;

namespace SalidasConCambios {

enum class Forma { Escape, SuBoton, CajaDeCierre, AltF4 };
inline constexpr Forma kTodas[] = {Forma::Escape, Forma::SuBoton, Forma::CajaDeCierre, Forma::AltF4};

// "Escape", "its button", ... for a row's name and a test's messages.
QString Nombre(Forma forma);

// A data table's column "forma", one row per way out.
void Filas();

// The user leaves the window that way (`boton`: its cancel button). Alt+F4
// that the window leaves to the desktop (it asked nothing and stays) is the
// desktop's close: its close box.
bool Salir(QWidget* ventana, Forma forma, QAbstractButton* boton);

// The boxes shown since the last take, as "text [Sí/No]" (or the buttons'
// number); the shown boxes and the queued answers are cleared.
QStringList Tomar();

// Left that way with a change made: one Yes/No box (with the text
// `pregunta`, unless it is empty); "No" keeps the window shown, `estado` and
// the focus as they were; then "Sí" asks once more and closes it.
void PreguntaUnaVez(QWidget* ventana, Forma forma, QAbstractButton* boton, const QString& pregunta,
                    const std::function<QString()>& estado);

} // namespace SalidasConCambios

Q_DECLARE_METATYPE(SalidasConCambios::Forma)
