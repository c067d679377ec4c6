/*
 * Sizes a deck grid from what its map holds. The used extent picks a class, the class gives
 * default counts and a column width, and DimensionarGrilla applies them together with the extent,
 * then fixes the widget's size in pixels.
 */
#include "TamanoPlano.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "clsDistribucion.h"
#include "platform/vaSpread.h"

namespace TamanoPlano {

int ClaseDeTamano(int mayorFila, int mayorColumna)
{
    // Both limits must hold: 15 rows by 5 columns is class 0, but 16 rows by 5 is class 1. From 8
    // columns on it is class 2, whatever the rows.
    if (mayorFila <= 15 && mayorColumna <= 5)
        return 0;
    return mayorColumna <= 7 ? 1 : 2;
}

Tamano TamanoDeClase(int clase)
{
    switch (clase) {
    case 0: return {5, 16, 4.5};
    case 1: return {7, 24, 4.0};
    default: return {9, 24, 3.25};
    }
}

// Both totals only grow, so the caller sets their starting values; an empty grid leaves them
// alone.
void ExtensionUsada(const vaSpread* grilla, int& mayorFila, int& mayorColumna)
{
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col)
            if (!grilla->GetText(col, fila).trimmed().isEmpty()) {
                mayorFila = std::max(mayorFila, fila);
                mayorColumna = std::max(mayorColumna, col);
            }
}

// The class's counts and widths; a map larger than the class grows the grid
// to its whole extent, so no cell is lost.
void DimensionarGrilla(vaSpread* grilla, const Tamano& tamano, int mayorFila, int mayorColumna, double altoFila,
                       const QSize& maximo)
{
    // With class 1 and a map reaching row 30, the grid gets max(24, 30) = 30 rows.
    const int columnas = std::max(tamano.columnas, mayorColumna);
    const int filas = std::max(tamano.filas, mayorFila);
    grilla->SetMaxCols(columnas);
    grilla->SetMaxRows(filas);
    const double alto = clsDistribucion::AltoFilaEnPuntos(altoFila);
    for (int fila = 1; fila <= filas; ++fila)
        grilla->SetRowHeight(fila, alto);
    for (int col = 1; col <= columnas; ++col)
        grilla->SetColWidth(col, tamano.anchoColumna);
    grilla->Celdas(1, 1, columnas, filas)
        .SetCellType(TipoCelda::Edicion)
        .SetTypeHAlign(AlineacionH::Izquierda)
        .SetTypeMaxEditLen(60)
        .SetTypeEditMultiLine(false);

    // Each column as wide as its class says, or as its texts ("ESC", "CAF") need.
    int ancho = 0;
    for (int col = 1; col <= columnas; ++col)
        ancho += grilla->AnchoConTextos(col);
    // Points to pixels, 72 points to the inch: a row of 18 points at 96 dpi takes 24 pixels.
    const int altoFilaPixeles = int(std::lround(alto * grilla->logicalDpiY() / 72.0));
    const int marco = 2 * grilla->frameWidth();
    QSize medida(ancho + marco, filas * altoFilaPixeles + marco);
    // Both cuts are decided before any scroll bar is added, so the room for one bar does not cause
    // the other cut.
    const bool cortaAncho = maximo.width() > 0 && medida.width() > maximo.width();
    const bool cortaAlto = maximo.height() > 0 && medida.height() > maximo.height();
    if (cortaAncho)
        medida.setWidth(maximo.width());
    if (cortaAlto)
        medida.setHeight(maximo.height());
    // A cut width brings a horizontal bar, which takes height, and a cut height the reverse.
    if (cortaAncho)
        medida.rheight() += grilla->horizontalScrollBar()->sizeHint().height();
    if (cortaAlto)
        medida.rwidth() += grilla->verticalScrollBar()->sizeHint().width();
    grilla->setFixedSize(medida);
}

} // namespace TamanoPlano
