#pragma once
// The state of a row of the boarded list, worked out from its status cells,
// and the colours that show it.

#include <QColor>
#include <QString>

enum class EstadoFilaEmbarcado : int {
    VentaRemota = 1,   // sold remotely
    VentaLocal = 2,    // sold locally
    IVM = 3,           // issued by a ticket machine
    Duplicado = 4,     // already in another boarded list
    AVender = 5,       // to be sold on boarding, not sold yet
    Anulado = 6,
    Devuelto = 7,
    VendidoABordo = 8,
    Inexistente = 9,   // missing from the sales data, not to be sold
};

// The status cells of a row, as texts ("1", "0", "2" in Remota).
struct CeldasEstadoFila {
    QString EsAbono, Existente, Remota, IVM, HD_Ingresar, Anulado, Devuelto, Inexistente, Vendido;
};

namespace EstadosEmbarcado {

EstadoFilaEmbarcado Estado(const CeldasEstadoFila& celdas);

// The row background of a state; invalid for the states that keep the
// row's own background (void, returned, missing from the sales data).
QColor Fondo(EstadoFilaEmbarcado estado);
// The text colour of the whole row (void red, returned blue); invalid for the others.
QColor Tinta(EstadoFilaEmbarcado estado);

} // namespace EstadosEmbarcado
