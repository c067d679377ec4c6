/*
 * Sizes the visible parts of the board: the deck grids of each service, the panels that hold them,
 * the ticket list and, on zoom, the rows and columns of a passenger grid. For a service, the texts
 * in both decks decide one size class, both decks are dimensioned from it, and only then is the
 * panel width worked out from the result. The ticket list takes part in that width, so preparing
 * the list ends by adjusting both panels again. Nominal sizes are in twips and are converted to
 * pixels for the widget that shows them.
 */
#include "TableroPasajeros.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

#include "GrillaPasajeros.h"
#include "platform/vaSpread.h"
#include "ui/TamanoPlano.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace TableroPasajeros_PanelesInterno {

// The visible size of a deck grid per size class, in twips.
QSize TamanoPiso(int clase) { return clase == 0 ? QSize(2790, 3615) : QSize(3660, 5055); }

constexpr int kLimiteZoom = 500;   // twips

} // namespace TableroPasajeros_PanelesInterno
} // namespace

// Scans both decks of the side and keeps the greatest row and column holding text; blanks count as
// empty. The two maxima may come from different cells or decks: texts at row 12, column 3 and at
// row 2, column 5 give 12 and 5. With both decks empty the result is 0 and 0.
int TableroPasajeros::ClaseTamanoPlano(int lado, int* mayorFila, int* mayorColumna) const
{
    int fila = 0, columna = 0;
    for (const vaSpread* g : {lado == 1 ? grdGrillaInferior1 : grdGrillaInferior2,
                              lado == 1 ? grdGrillaSuperior1 : grdGrillaSuperior2}) {
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c = 1; c <= g->MaxCols(); ++c)
                if (!g->GetText(c, r).trimmed().isEmpty()) {
                    fila = std::max(fila, r);
                    columna = std::max(columna, c);
                }
    }
    // Either output pointer may be null when the caller only wants the class.
    if (mayorFila)
        *mayorFila = fila;
    if (mayorColumna)
        *mayorColumna = columna;
    return TamanoPlano::ClaseDeTamano(fila, columna);
}

// The cell size comes from the nominal rows and columns of the class, not from the real counts. A
// map that exceeds its class therefore keeps the same cell size and gains scroll bars instead of
// shrinking.
void TableroPasajeros::DimensionarGrillaPiso(vaSpread* g, int clase, int mayorFila, int mayorColumna)
{
    using namespace TableroPasajeros_PanelesInterno;
    const TamanoPlano::Tamano tamano = TamanoPlano::TamanoDeClase(clase);
    // Never fewer cells than the map uses: a larger map scrolls in its grid.
    const int columnas = std::max(tamano.columnas, mayorColumna);
    const int filas = std::max(tamano.filas, mayorFila);
    g->SetMaxCols(columnas);
    g->SetMaxRows(filas);
    const QSize twips = TamanoPiso(clase);
    const int marco = 2 * g->frameWidth();
    // The integer division drops the remainder: 200 pixels less a frame of 2 over 5 columns gives
    // cells of 39. The floor of 8 keeps cells usable on small sizes, even if the grid then
    // outgrows its nominal size.
    const int anchoCelda = std::max(8, (FuncionesVarias::TwipsAPixeles(twips.width(), this, Qt::Horizontal) - marco)
                                           / tamano.columnas);
    const int altoCelda = std::max(8, (FuncionesVarias::TwipsAPixeles(twips.height(), this, Qt::Vertical) - marco)
                                          / tamano.filas);
    // Row heights are given in points, 72 to the inch: 20 pixels at 96 dpi become 15.
    const double alto = altoCelda * 72.0 / g->logicalDpiY();
    for (int r = 1; r <= filas; ++r)
        g->SetRowHeight(r, alto);
    for (int c = 1; c <= columnas; ++c)
        g->SetColWidth(c, g->AnchoDePixeles(anchoCelda));
    // The size is rebuilt from the rounded cells, so no sliver of a cell shows at the edge: 5
    // cells of 39 and a frame of 2 make 197, not 200.
    QSize medida(anchoCelda * tamano.columnas + marco, altoCelda * tamano.filas + marco);
    // A horizontal bar takes height and a vertical one takes width, so each excess adds to the
    // opposite dimension.
    if (columnas > tamano.columnas)
        medida.rheight() += g->horizontalScrollBar()->sizeHint().height();
    if (filas > tamano.filas)
        medida.rwidth() += g->verticalScrollBar()->sizeHint().width();
    g->setFixedSize(medida);
}

void TableroPasajeros::DimensionarGrillasServicio(int lado)
{
    int mayorFila = 0, mayorColumna = 0;
    const int clase = ClaseTamanoPlano(lado, &mayorFila, &mayorColumna);
    vaSpread* inferior = lado == 1 ? grdGrillaInferior1 : grdGrillaInferior2;
    vaSpread* superior = lado == 1 ? grdGrillaSuperior1 : grdGrillaSuperior2;
    DimensionarGrillaPiso(inferior, clase, mayorFila, mayorColumna);
    DimensionarGrillaPiso(superior, clase, mayorFila, mayorColumna);
    // A single-deck map leaves the lower deck empty: it is not shown.
    int filasInferior = 0;
    for (int r = 1; r <= inferior->MaxRows() && !filasInferior; ++r)
        for (int c = 1; c <= inferior->MaxCols() && !filasInferior; ++c)
            if (!inferior->GetText(c, r).trimmed().isEmpty())
                filasInferior = r;
    inferior->setVisible(filasInferior > 0);
    // The width is computed after the lower deck is shown or hidden, because a hidden deck no
    // longer counts in the layout's minimum.
    AjustarAnchoPanel(lado);
    AjustarDivisor();
}

void TableroPasajeros::AjustarAnchoPanel(int lado)
{
    // The panel asks for room for its decks side by side and its legend, up
    // to its half of what the tools and the information list leave of the
    // screen; beyond that it scrolls. The list keeps its least width: the
    // layout takes any shortfall from the panels, never from it.
    QScrollArea* area = lado == 1 ? m_panelPlano1 : m_panelPlano2;
    if (!area || !area->widget())
        return;
    // Forces the layout to recompute now; otherwise the hint read next could still describe the
    // decks before they were resized or hidden.
    if (QLayout* disposicion = area->widget()->layout())
        disposicion->activate();
    const int ancho = area->widget()->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width();
    const QScreen* pantalla = screen();
    int tope = pantalla ? pantalla->availableGeometry().width() / 2 : ancho;
    if (pantalla && m_filaInferior) {
        int otros = 0;
        // Starts at two for the panels, and each shown neighbour adds one; n widgets have n - 1
        // gaps. With neighbours of 100 and 400, spacing 6, no margins and a screen of 1920, the
        // cap is (1920 - 500 - 12 - 6) / 2 = 701.
        int miembros = 2;
        for (QWidget* w : {m_herramientas, static_cast<QWidget*>(grdBoletos)})
            if (w && !w->isHidden()) {
                otros += std::max(w->minimumWidth(), w->minimumSizeHint().width());
                ++miembros;
            }
        const QLayout* fila = m_filaInferior->layout();
        const int separacion = fila ? std::max(0, fila->spacing()) * (miembros - 1) : 0;
        // The window's own margins and frame around the board.
        int marco = 0;
        if (const QWidget* ventana = window(); ventana && ventana != this) {
            marco = ventana->frameGeometry().width() - ventana->geometry().width();
            if (const QLayout* propia = ventana->layout())
                marco += propia->contentsMargins().left() + propia->contentsMargins().right();
        }
        tope = (pantalla->availableGeometry().width() - marco - otros - separacion) / 2;
    }
    // On a very narrow screen the cap can be negative; the width then falls to 0.
    area->setMinimumWidth(std::max(0, std::min(ancho, tope)));
}

// Adds the maximized flag to whatever state the containing window has. Nothing happens when the
// board is itself the window.
void TableroPasajeros::AjustarDivisor()
{
    QWidget* ventana = window();
    if (ventana && ventana != this)
        ventana->setWindowState(ventana->windowState() | Qt::WindowMaximized);
}

void TableroPasajeros::PrepararGrillaBoletos()
{
    if (UsoTablero == Uso::Vinculacion)
        return;
    const bool reubicacion = UsoTablero == Uso::Reubicacion;
    vaSpread* g = grdBoletos;
    g->SetReDraw(false);
    g->SetMaxCols(10);
    g->SetMaxRows(3);
    g->Celdas(1, -1, 10, -1).SetTypeHAlign(AlineacionH::Centro);
    g->Celdas(1, 1, 10, 3).SetFontBold(true);
    for (int c = 1; c <= 10; ++c)
        g->SetText(c, 1, QStringLiteral(" "));
    g->AddCellSpan(1, 1, 10, 1);
    g->SetText(2, 2, QStringLiteral("Actual"));
    g->AddCellSpan(2, 2, 4, 1);
    g->SetText(6, 2, QStringLiteral("Original"));
    // In a relocation, columns 7 to 10 are hidden, so the heading covers column 6 alone.
    g->AddCellSpan(6, 2, reubicacion ? 1 : 4, 1);
    const QStringList titulos = {QStringLiteral("Número"), QStringLiteral("But"), QStringLiteral("Ori"),
                                 QStringLiteral("Des"),    QStringLiteral("Embarque"), QStringLiteral("But"),
                                 QStringLiteral("Ori"),    QStringLiteral("Des"), QStringLiteral("Embarque")};
    for (int c = 0; c < titulos.size(); ++c)
        g->SetText(c + 1, 3, titulos[c]);
    // Widths in twips for columns 1 to 10; a 0 hides the column instead of sizing it. Column 10 is
    // hidden in both uses and has no title.
    const QVector<int> anchos = reubicacion ? QVector<int>{1000, 1000, 650, 650, 1800, 1000, 0, 0, 0, 0}
                                            : QVector<int>{1000, 650, 650, 650, 1800, 650, 650, 650, 1800, 0};
    for (int c = 0; c < anchos.size(); ++c) {
        if (anchos[c] == 0) {
            g->SetColHidden(c + 1, true);
            continue;
        }
        // The widths are minimums: a title is never cut.
        const double ancho = g->AnchoDePixeles(FuncionesVarias::TwipsAPixeles(anchos[c], this, Qt::Horizontal));
        g->SetColWidth(c + 1, std::max(ancho, g->MaxTextColWidth(c + 1)));
    }
    // The number and the current values ("Actual") always in sight; the
    // original values scroll in when the row lacks room for them.
    int primerGrupo = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    // Frame and vertical bar are already in the sum, so column 5 stays uncovered when the list
    // scrolls.
    for (int c = 1; c <= 5; ++c)
        if (!g->ColHidden(c))
            primerGrupo += g->PixelesDeAncho(g->ColWidth(c));
    g->setMinimumWidth(primerGrupo);
    g->SetRowsFrozen(3);
    g->SetReDraw(true);
    // The panels give way to that width.
    AjustarAnchoPanel(1);
    AjustarAnchoPanel(2);
}

// Row 0 and column 0 are headers and keep their size, since both loops start at 1.
void TableroPasajeros::AplicarZoom(GrillaPasajeros* g, bool agrandar, bool filas)
{
    using namespace TableroPasajeros_PanelesInterno;
    if (g->Rows() <= 1)
        return;
    // Only growth is limited, and the check precedes the scaling, so the last step may pass the
    // limit: 480 grows to 528, and 528 is then refused.
    if (agrandar && (filas ? g->AltoFila(1) : g->AnchoColumna(1)) > kLimiteZoom)
        return;
    // The factors are not inverses: 200 grows to 220 and shrinks back to 198.
    const double factor = agrandar ? 1.1 : 0.9;
    g->SetRedraw(false);
    // To the nearest twip, halves to the even neighbour.
    if (filas) {
        for (int f = 1; f < g->Rows(); ++f)
            g->SetAltoFila(f, int(std::nearbyint(g->AltoFila(f) * factor)));
    } else {
        for (int c = 1; c < g->Cols(); ++c)
            g->SetAnchoColumna(c, int(std::nearbyint(g->AnchoColumna(c) * factor)));
    }
    g->SetRedraw(true);
}
