#pragma once
// The multi-row apply grids of the service tools (bulk attributes, departure
// orders, agreed hours): whole rows selected with click, Shift+click and
// Ctrl+click, a type-ahead search that hides the rows that do not match,
// and a change flag per row.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class ClsAplicacion;
class LoteLlamadas;
class vaSpread;
class QWidget;

namespace GrillaAsignacion {

// Extended row selection, no block selection, every cell read-only.
void PrepararSeleccion(vaSpread* grilla);
// Whether a row's flag cell holds "1".
bool HayCambios(const vaSpread* grilla, int colCambio);
// The rows "Aplicar" writes into: selected and not hidden by the search.
QList<int> FilasParaAplicar(const vaSpread* grilla);
// A departure from the grid's day-first date and time cells.
QDateTime Salida(const QString& fecha, const QString& hora);
// Runs the batch of one call per service (servicios names them, in the
// calls' order), each answering Error and Mensaje: the services refused, as
// "<service>: <message>"; none when the driver refused the batch (its error
// is shown and the batch undone).
std::optional<QStringList> Grabar(ClsAplicacion& app, const LoteLlamadas& lote, const QStringList& servicios);

} // namespace GrillaAsignacion
