#pragma once
// What the bus windows share: departures read from their callers' texts, grid
// cells read by column header, and the answer of a write.

#include <QDateTime>
#include <QString>
#include <QVariant>

class ClsAplicacion;
class vaSpread;

namespace Unidades {

// A date and time given in the program's format ("dd/mm/yyyy hh:nn", seconds
// and time optional) or as ISO text; invalid for anything else.
QDateTime FechaHoraDeTexto(const QString& texto);

// The cell under that header in that row (the header matched without regard
// to case); empty when the grid has no such row.
QString Celda(const vaSpread* grilla, const QString& columna, int fila);

// Runs a writing procedure and reads its answer row. A refusal shows the
// server's message; a call that did not answer shows sinRespuesta, unless the
// driver's error has been shown already. True only when it was done.
bool Grabar(ClsAplicacion& app, const QString& sql, const QString& sinRespuesta);

// The main window's report control, for the windows the bus register hands
// it to; an invalid value while the main window offers none.
QVariant ControlReportePrincipal();

} // namespace Unidades
