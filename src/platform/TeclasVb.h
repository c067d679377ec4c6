#pragma once
// Key codes, shift states and typed-character codes as the windows' key
// handlers know them (KeyDown/KeyUp codes, KeyPress character codes in
// Windows-1252, shift 1, ctrl 2, alt 4; mouse buttons 1 left, 2 right, 4 middle).

#include <Qt>

class QKeyEvent;
class QString;
class QWidget;

namespace Plataforma {

namespace Tecla {
constexpr int Retroceso = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18, Escape = 27,
              Espacio = 32, RePag = 33, AvPag = 34, Fin = 35, Inicio = 36, Izquierda = 37,
              Arriba = 38, Derecha = 39, Abajo = 40, Insertar = 45, Suprimir = 46, F1 = 112,
              F12 = 123;
}

// The key code of a Qt key (letters as upper case, digits, F1..F12, ...); 0 when it has none.
int CodigoTeclaVb(int teclaQt);
int EstadoShiftVb(Qt::KeyboardModifiers modificadores);
// The shift state of a key event; for a release, with the shift keys held
// when that key went down: a desktop may let Ctrl go before the letter, and
// Ctrl+U released so is still Ctrl+U. Needs SeguirTeclas() (or a press seen
// here first).
int EstadoShiftVb(const QKeyEvent* tecla);
// Starts keeping, for each key, the shift keys held when it went down (once per application).
void SeguirTeclas();
// Whether a key event is the repeat of a key held down: as the platform
// marks it, or a press at the very moment of the key's last release (the
// window system's repeat, when the platform could not pair the two).
// Needs SeguirTeclas().
bool EsRepeticion(const QKeyEvent* tecla);
int BotonRatonVb(Qt::MouseButtons botones);
// The Windows-1252 code of the first character of a typed text; 0 when it
// has none (Delete types none).
int CodigoAnsiVb(const QString& texto);
// The code a key event types, as a KeyPress handler reads it whatever text
// the platform gives the event: Ctrl and a letter its control code (1 to
// 26), Alt and a key none (they are the window's letters); otherwise its
// text's code (Ctrl and Alt together are AltGr's characters).
int CodigoAnsiVb(const QKeyEvent* tecla);
// The character of a Windows-1252 code.
QString CaracterAnsiVb(int codigo);

// Whether the control edits text: a text, date or number field, or an
// editable combo's box, that is enabled and not read-only.
bool EditaTexto(const QWidget* control);
// Whether a key (its code and shift state, as above) is one the control
// edits its text with: Ctrl+A selects it; Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z,
// Ctrl+Y (and Ctrl+Insert, Shift+Insert, Shift+Delete), Home, End, the
// arrows left and right, Delete and Backspace edit it or move in it. A
// window's own key commands leave these keys to such a control.
bool EsTeclaDelCampo(const QWidget* control, int codigo, int shift);
// For the release of Ctrl itself: whether the last key pressed while it was
// held is one the control edits its text with (Ctrl+A, Ctrl+C, ...): letting
// Ctrl go then ends that key, and is no command of its own. Needs
// SeguirTeclas().
bool CtrlSoltadoTrasTeclaDelCampo(const QWidget* control);

} // namespace Plataforma
