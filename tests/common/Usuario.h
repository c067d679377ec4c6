#pragma once
// Drives a shown window as a user does. The mouse and the keys arrive as the
// window system delivers them (a click is a press and a release queued one
// after the other, so whatever a handler does in between happens as it
// would on a desktop); the focus moves as it moves for a user, so a field's
// enter and leave handling (validation, the commit of a typed value) runs
// before the button is pressed. Every step lets the posted events and
// zero-time timers run before it returns.
//
//   QVERIFY(Usuario::Mostrar(&w));
//   QVERIFY(Usuario::Escribir(w.txtImporte, "1234.56"));   // click into it, type
//   QVERIFY(Usuario::Tab());                                // leave it
//   QVERIFY(Usuario::Pulsar(w.cmdGrabar));                  // the mouse on the button
//   QVERIFY(Usuario::Tecla("Alt+G"));                       // or its letter
//
// Each step answers false (and says why in the test's output) when the user
// could not do it: a hidden or disabled control, a cell out of the grid, an
// item the combo lacks.

#include <QKeySequence>
#include <QPoint>
#include <QString>

class QAbstractButton;
class QComboBox;
class QWidget;
class vaSpread;

namespace Usuario {

// Shows the window (when hidden), raises it and waits until it is the active window.
[[nodiscard]] bool Mostrar(QWidget* ventana);

// The window closed by its close box (the request a window manager sends;
// Alt+F4 on a desktop is the same request), minimized, and restored from
// the task bar. True when the request was delivered (the window decides).
[[nodiscard]] bool CajaDeCierre(QWidget* ventana);
[[nodiscard]] bool Minimizar(QWidget* ventana);
[[nodiscard]] bool Restaurar(QWidget* ventana);

// The left button pressed and released on the widget, at `donde` (in the
// widget's coordinates; its middle by default), with the keys given held
// (Ctrl, Shift). The focus follows the click as the widget's focus policy says.
[[nodiscard]] bool Clic(QWidget* control, QPoint donde = {}, Qt::KeyboardModifiers teclas = Qt::NoModifier);
[[nodiscard]] bool DobleClic(QWidget* control, QPoint donde = {});
[[nodiscard]] bool ClicDerecho(QWidget* control, QPoint donde = {});

// Keys typed on the control that has the focus, one by one (accented letters
// included). Escribir clicks into the field first, at its left end, and
// types: what the field does with the click (select its text or not) is
// the field's. EscribirSobre selects the field's text first (Ctrl+A), as a
// user does to replace a text.
[[nodiscard]] bool Teclear(const QString& texto);
[[nodiscard]] bool Escribir(QWidget* campo, const QString& texto);
[[nodiscard]] bool EscribirSobre(QWidget* campo, const QString& texto);
// Clicks into the field, types and leaves it by Tab.
[[nodiscard]] bool Completar(QWidget* campo, const QString& texto);

// A key or a combination pressed on the control that has the focus (or on
// the active window when none has it): "Tab", "Return", "Escape", "F5",
// "Alt+G", "Ctrl+U", "Del", "Shift+Tab". Shortcuts and button letters act as
// on a desktop.
[[nodiscard]] bool Tecla(const QKeySequence& tecla);
[[nodiscard]] bool Tab();
[[nodiscard]] bool TabAtras();

// The button pressed with the mouse (it must be in sight and enabled; a
// check box or a radio button on its box); its window must be the active one.
[[nodiscard]] bool Pulsar(QAbstractButton* boton);
// The button pressed by its keyboard letter (the "&" of its caption) with Alt.
[[nodiscard]] bool PulsarConLetra(QAbstractButton* boton);

// The combo's item chosen as a user does: an editable combo is clicked, its
// text selected and the item's text typed over it; a closed list is opened
// with the mouse and the item reached with the arrows and Enter. The combo
// is left where the choice put the focus (call Tab() to leave it).
[[nodiscard]] bool Elegir(QComboBox* combo, const QString& item);
// The item chosen from the combo's list, editable or not: the list opened
// by a click on the combo's arrow, the item reached with the arrows and
// Enter (the combo says the item was activated, as it says for a user).
[[nodiscard]] bool ElegirDeLista(QComboBox* combo, const QString& item);

// Grid cells (columns and rows from 1, as the grid counts them): scrolled
// into sight as a user scrolls, then clicked or double-clicked in their
// middle (ClicCelda with the keys held, Ctrl or Shift, that add the row to
// a selection). EscribirEnCelda clicks the cell, types the text (which opens the
// cell's editor) and ends the edit with `fin` (Enter by default; "Tab"
// moves to the next cell).
[[nodiscard]] bool ClicCelda(vaSpread* grilla, int col, int fila, Qt::KeyboardModifiers teclas = Qt::NoModifier);
[[nodiscard]] bool DobleClicCelda(vaSpread* grilla, int col, int fila);
[[nodiscard]] bool EscribirEnCelda(vaSpread* grilla, int col, int fila, const QString& texto,
                                   const QKeySequence& fin = QKeySequence(QStringLiteral("Return")));
// A combo cell's item chosen: a click on the cell's arrow opens its list,
// the arrows reach the item and Enter takes it (the cell is left current).
[[nodiscard]] bool ElegirEnCelda(vaSpread* grilla, int col, int fila, const QString& item);

// Lets the posted events, deferred deletes and zero-time timers run.
void Asentar();

// The control that has the focus, and the active window.
QWidget* Foco();
QWidget* VentanaActiva();

} // namespace Usuario
