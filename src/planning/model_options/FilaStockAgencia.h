#pragma once
// Seats of a model held back from open sale for an agency (stock) reach the
// server as a batch of rows: the session's table of stock rows is emptied,
// one row per held seat is added, and a procedure of the sending screen
// applies them. The fixed-seat dialog of a model and the pre-link of two
// models build these rows; the fixed-seat dialog's rows carry seven values,
// the pre-link's eight, the last one its mark "V".

#include <QString>

#include "app/Llamada.h"

// The stock type of a held seat.
namespace TipoStockButaca {
inline const QString TodoElServicio = QStringLiteral("T");
inline const QString DesdeParadaAsociada = QStringLiteral("A");
inline const QString DesdeParada = QStringLiteral("P");

// The text the fixed-seat dialog shows after the seat number: the whole
// service, or from the stop (its description) to the end of the service.
QString Texto(const QString& tipo, const QString& descripcionParada);
} // namespace TipoStockButaca

struct FilaStockAgencia {
    QString Empresa;
    QString Modelo;
    QString Agencia;
    QString Butaca;
    QString Usuario;
    QString TipoStock;
    QString ParadaDesde;   // the stop code for type "P" (fixed seats); empty otherwise
    QString Origen;        // "V" for a pre-link's rows; empty: not sent
    QString Procedimiento = QStringLiteral("Agencias_Stock_Tmp_Alta4");   // the row call's

    // The row call (Agencias_Stock_Tmp_Alta4 unless told) with the values in their order.
    Llamada Alta() const;

    // The clear call of the session's rows, run on its own before the rows.
    static Llamada Limpiar();
    // What the fixed-seat dialog sends last: the session's rows become the
    // model's fixed seats; it answers with an Error/Mensaje row.
    static Llamada AplicarButacasFijas(const QString& empresa, const QString& modelo);
};
