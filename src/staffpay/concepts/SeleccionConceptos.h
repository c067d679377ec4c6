#pragma once
// What the two concept pickers share: the reference date they pass to the
// server, the not-applicable value cell of a concept, and the way a picker
// tells its caller it was accepted (it hides and stays loaded; cancelling
// or closing it unloads it).

#include <QDateTime>
#include <QString>

class Llamada;
class Ventana;
class vaSpread;

namespace SeleccionConceptos {

// A reference date "dd/mm/yyyy" or "dd/mm/yyyy hh:nn"; null when it is neither.
QDateTime LeerFecha(const QString& texto);
// The reference date as the calls take it: "mm/dd/yyyy hh:nn", or '' without one.
void AgregarFecha(Llamada& llamada, const QString& texto);
// A value cell of a grid row: a numeric cell with two decimals, not below
// 0, holding the value, when the concept is valued that way; else a static
// cell holding one blank in the grid's grey-area colour.
void CeldaValor(vaSpread* grilla, int col, int fila, bool aplica, const QString& valor);
// The same, where a value that applies but may not be changed is shown as
// static text, centred.
void CeldaValor(vaSpread* grilla, int col, int fila, bool aplica, const QString& valor, bool editable);
// A value cell's number: a blank, empty or not-applicable cell gives 0.
double ValorCelda(const QString& texto);
// The not-applicable cell's colour.
QColor ColorNoAplica(const vaSpread* grilla);

} // namespace SeleccionConceptos
