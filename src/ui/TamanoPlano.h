#pragma once
// The size classes of a seat map's deck grids (0 small, 1 medium, 2 wide)
// and the sizing of a deck grid to its class, as the seat-map viewer and the
// seat-division board draw a map.

#include <QSize>

class vaSpread;

namespace TamanoPlano {

// Column and row counts and the column width of a class.
struct Tamano {
    int columnas;
    int filas;
    double anchoColumna;
};

int ClaseDeTamano(int mayorFila, int mayorColumna);
Tamano TamanoDeClase(int clase);
// The largest row and column of a grid whose trimmed text is not empty
// (each left as it is when larger).
void ExtensionUsada(const vaSpread* grilla, int& mayorFila, int& mayorColumna);
// A deck grid given the counts and widths of its class (a column wider where
// its texts need it), rows altoFila high (old units), never smaller than the
// map's extent; past maximo (a side of 0: no limit) it scrolls.
void DimensionarGrilla(vaSpread* grilla, const Tamano& tamano, int mayorFila, int mayorColumna, double altoFila,
                       const QSize& maximo);

} // namespace TamanoPlano
