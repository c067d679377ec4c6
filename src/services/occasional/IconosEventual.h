#pragma once
// The three occupation icons of the occasional-service windows: 1 passengers
// board or alight (imgOcupado), 2 reservations (imgReservas), 3 seat stock
// (imgStock); any other code has none.

#include <QPixmap>

namespace IconosEventual {
QPixmap Ocupacion(int codigo);
}
