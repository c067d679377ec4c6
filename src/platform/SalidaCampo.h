#pragma once
// What a typed field does when its text cannot be left (a number past its
// bounds, a date that does not exist): the user's way out is refused, the
// text stays as typed and the field keeps the focus. Shared by the number
// and the date fields.
//
// - Tab, a shortcut, Enter or a click elsewhere in the window is refused;
//   the click acts no further (also on a control that takes no focus).
// - The message waits until the event that tried to leave is done (no event
//   is pumped inside a handler), and is shown once for a text: leaving again
//   with the same text only beeps.
// - A click on the window's cancel button ("Volver", "Cancelar", "Cerrar")
//   is not refused, nor are Escape and the close box: cancelling is always
//   possible.

#include <QString>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace Plataforma {

// A field whose text may refuse to be left.
class CampoConSalida {
public:
    virtual ~CampoConSalida() = default;
    // Why the text cannot be left; empty when it can.
    virtual QString MotivoSalida() const = 0;
    virtual QLineEdit* Campo() = 0;
};

namespace SalidaCampo {

// The window's cancel: a button captioned "Volver", "Cancelar" or "Cerrar"
// (a picture button by its tooltip), unless it stores what the window holds
// as it leaves (GuardaAlSalir).
bool EsCancelar(const QWidget* control);
// A "Volver" or "Cerrar" that stores the window's values before it closes:
// no cancel (a field is checked before it, Escape does not press it).
void GuardaAlSalir(QAbstractButton* boton);

// Whether the focus may leave the field for this reason: a leave within the
// window (Tab, a click, a shortcut, the program moving the focus) with a text
// the field refuses is refused (the click under way acts no further) and
// false is answered. A click on the window's cancel, another window, a menu
// or a message are let go.
bool PuedeSalir(CampoConSalida& campo, int razon);

// A key with which the user leaves the field or acts on the window: Enter,
// Alt or Ctrl with a key, a function key (not Escape nor Alt+F4).
bool EsTeclaDeSalida(const QKeyEvent* tecla);

// Before such a key acts (or a shortcut is taken for it): true when it may;
// otherwise the refusal and false.
bool AceptarSalida(CampoConSalida& campo);

// The field was left with a text it takes: its next refusal says why again.
void Aceptada(CampoConSalida& campo);

// Starts watching the clicks (once per application; every window calls it).
void Vigilar();
// A message shown while a press is moving the focus (a leave handler's) takes
// that click's release: around the message, the box asks whether a press is
// moving the focus, and after it the press goes no further, so its button is
// never left drawn pressed.
bool ClicMoviendoElFoco();
void TragarClicEnCurso();
// A button's letter pressed while a field has the focus moves the focus to
// the button first, so the field's leave rule runs before the button acts
// (not for the window's cancel); a message that rule shows (every box tells
// it has been shown) ends the letter, as it ends a click.
void CajaMostrada();

} // namespace SalidaCampo
} // namespace Plataforma
