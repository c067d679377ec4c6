#pragma once
// The controls a user edits in a shown window, and one edit of each as a user
// makes it: a field typed over and left by Tab, another item picked from a
// combo, a box ticked, an option chosen, a cell of a list typed or ticked.
// Shared by the sweeps that leave every registered window with work unsaved.

#include <QList>
#include <QPointer>
#include <QString>

class QWidget;
class Ventana;

namespace CambiosDelUsuario {

// A control a user edits; for a list, the cell.
struct Entrada {
    QPointer<QWidget> Control;
    int Col = 0, Fila = 0;
    QString Nombre() const;
    // What it shows now (the text, the item, the tick, the cell's text).
    QString Valor() const;
};

// The controls in sight and enabled that take a user's edit, in the
// window's order: fields not read-only, combos with something to pick,
// check boxes and options, lists with a cell the user may edit (the first
// in sight), texts.
QList<Entrada> Entradas(Ventana* ventana);

// Edits the control as a user does and leaves it (a text by Tab): true when
// what it shows changed.
bool Editar(const Entrada& entrada);

} // namespace CambiosDelUsuario
