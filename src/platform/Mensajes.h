#pragma once
// The one place that shows a standard message box. Styles, icons and answers
// use the classic MsgBox values the windows are written against. Tests switch
// on the hook: boxes are then recorded, not shown, and answered from a queue.

#include <QList>
#include <QString>

class QWidget;

namespace vb {
constexpr int vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
              vbRetryCancel = 5;
constexpr int vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
constexpr int vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512;
constexpr int vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7;
}

namespace Plataforma {

// Title of boxes that give none of their own.
QString TituloAplicacion();
void SetTituloAplicacion(const QString& titulo);

// Shows a box and answers the button pressed (vbOK, vbYes, ...). Each button
// answers its letter, alone or with Alt: S "Sí", N "No", A "Aceptar", C
// "Cancelar" (and A "Anular", R "Reintentar", O "Omitir"); Enter the default
// button (vbDefaultButton2 and 3 name it). The icon
// follows what the box says: a question (Yes/No, Yes/No/Cancel, OK/Cancel)
// shows the question mark, a notice of work done ("Se grabó ... con éxito")
// or of nothing to do ("No cambios para guardar") the information icon; any
// other box the icon its style gives.
int MsgBox(const QString& texto, int estilo = vb::vbOKOnly, const QString& titulo = QString(),
           QWidget* padre = nullptr);

// The standard box: titled "Atención", the error icon and "Aceptar" when no
// style is given.
int MostrarMensaje(const QString& texto, int estilo = 0);

// A box a window's load has for its user: shown once the window is on
// screen, over it (at once when it is shown already). A load runs before
// the window's first show, so a box shown there comes before the window.
void MsgBoxAlMostrarse(QWidget* ventana, const QString& texto, int estilo = vb::vbOKOnly,
                       const QString& titulo = QString());

struct MensajeMostrado {
    QString texto;
    QString titulo;   // as shown (the application title when none was given)
    int botones = 0;  // estilo & 7
    int icono = 0;    // the icon shown (vbCritical, vbQuestion, ...; 0 for none)
    int respuesta = 0;
    QString ventana;  // the title of the window the box stands over ("" none)
};

namespace GanchoMensajes {
void Activar(bool activo);
bool Activo();
// Queues the answer of the next box; with none queued a box answers its default button.
void Responder(int respuesta);
const QList<MensajeMostrado>& Mostrados();
void Limpiar();
}

} // namespace Plataforma
