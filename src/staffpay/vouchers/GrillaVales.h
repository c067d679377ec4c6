#pragma once
// What the voucher and settlement windows share: cells read by header, the
// amounts they add up, the report control they print on and the texts of
// its formulas.

#include <QString>

#include "platform/Importe.h"

class QObject;
class RespuestaGrabacion;
class vaSpread;
namespace Plataforma { class ControlReporte; }

namespace GrillaVales {

// Column of a header (trimmed, any case); -1 when the grid has none.
int Columna(const vaSpread* grilla, const char* encabezado);
// Text of a cell; empty for a column that is not there.
QString Texto(const vaSpread* grilla, int col, int fila);
// A flag column holds "1".
bool Marcada(const vaSpread* grilla, int col, int fila);
// A currency cell; 0 when empty or not an amount.
Importe Monto(const vaSpread* grilla, int col, int fila);
// The sum of a column over every row.
Importe Suma(const vaSpread* grilla, int col);
// "$###,###,###0.00".
QString Pesos(const Importe& monto);
// What a payment paid, from the answer of its batch: how many vouchers, the
// total taken out of the cash, the agency and the cash movement.
QString Pagado(const RespuestaGrabacion& pago);
// What a settlement's answer says it did: the voucher settled and its amount, the cash handed back that
// entered the agency's cash and the excess paid out of it, each with its cash movement.
QString Rendido(const RespuestaGrabacion& rendicion);

// The caller's report control, or the program's when it gave none.
Plataforma::ControlReporte* Reporte(QObject* objetoCrystal);
// A formula "nombre = 'valor'": a value is never read as part of the formula.
QString Formula(const QString& nombre, const QString& valor);
// Runs a report of ours: the file beside the program, the session database,
// the preview maximised.
void Preparar(Plataforma::ControlReporte* reporte, const QString& archivo);
void Ejecutar(Plataforma::ControlReporte* reporte);

} // namespace GrillaVales
