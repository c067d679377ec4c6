// The grid's operation modes, selection, active cell, scrolling and hit
// testing.
#include "vaSpread.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "vaSpreadPrivado.h"

namespace {
namespace vaSpread_SeleccionInterno {

// Only the first range counts when several are selected. An empty selection gives an invalid
// range, which the SelBlock methods take as the sign to fall back on the active cell.
QItemSelectionRange RangoSeleccion(const QItemSelectionModel* m)
{
    const QItemSelection s = m->selection();
    return s.isEmpty() ? QItemSelectionRange() : s.first();
}

// Pixels from the start of the first section to the start of one; hidden
// sections take none.
int InicioSeccion(const QHeaderView* h, int seccion)
{
    // With sections of 80, a hidden one and 50 pixels, section 3 starts at 130.
    int p = 0;
    for (int s = 0; s < seccion; ++s)
        p += h->isSectionHidden(s) ? 0 : h->sectionSize(s);
    return p;
}

} // namespace vaSpread_SeleccionInterno
} // namespace

// ---- modes and selection

ModoOperacion vaSpread::OperationMode() const { return d->m_modo; }

bool vaSpread::ColoresAlSeleccionar() const { return d->m_coloresAlSeleccionar; }

void vaSpread::SetColoresAlSeleccionar(bool conservar)
{
    // Storing the flag repaints nothing by itself, hence the update of the viewport.
    d->m_coloresAlSeleccionar = conservar;
    viewport()->update();
}

void vaSpread::SetOperationMode(ModoOperacion modo)
{
    d->m_modo = modo;
    d->AplicarModo();
}

int vaSpread::SelectBlockOptions() const { return d->m_opcionesBloque; }

void vaSpread::SetSelectBlockOptions(int opciones)
{
    d->m_opcionesBloque = opciones;
    d->AplicarModo();
}

// Turns m_modo and m_opcionesBloque into Qt's selection behaviour and mode. Both setters end here,
// so they can be called in either order. The block options matter in Normal mode only, where a
// value other than 0 allows extended selection.
void vaSpread::Privado::AplicarModo()
{
    switch (m_modo) {
    case ModoOperacion::Normal:
        q->setSelectionBehavior(SelectItems);
        q->setSelectionMode(m_opcionesBloque ? ExtendedSelection : SingleSelection);
        break;
    case ModoOperacion::SoloLectura:
        q->setSelectionBehavior(SelectItems);
        q->setSelectionMode(SingleSelection);
        break;
    case ModoOperacion::Fila:
    case ModoOperacion::SeleccionSimple:
        q->setSelectionBehavior(SelectRows);
        q->setSelectionMode(SingleSelection);
        break;
    case ModoOperacion::SeleccionMultiple:
        q->setSelectionBehavior(SelectRows);
        q->setSelectionMode(MultiSelection);
        break;
    case ModoOperacion::SeleccionExtendida:
        q->setSelectionBehavior(SelectRows);
        q->setSelectionMode(ExtendedSelection);
        break;
    }
    // The frozen panes are views with settings of their own. They copy the main view's, so this
    // has to follow the switch or they would keep the previous mode.
    for (auto* v : m_vistasCongeladas) {
        v->setSelectionBehavior(q->selectionBehavior());
        v->setSelectionMode(q->selectionMode());
    }
}

bool vaSpread::FilaSeleccionada(int fila) const
{
    // Rows count from 1 here and from 0 in the model. A row is selected only when it is so across
    // its whole width.
    return fila >= 1 && fila <= d->m_modelo->rowCount() && selectionModel()->isRowSelected(fila - 1, QModelIndex());
}

void vaSpread::SetFilaSeleccionada(int fila, bool seleccionada)
{
    // Publicar comes before the bounds check, so that the check and the index use the row count it
    // leaves.
    d->Publicar();
    if (fila < 1 || fila > d->m_modelo->rowCount())
        return;
    const QModelIndex i = d->m_modelo->index(fila - 1, 0);
    // There is no Clear among the flags, so other rows keep their state. Rows widens the index of
    // the first column to the full row.
    selectionModel()->select(i, (seleccionada ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                    QItemSelectionModel::Rows);
}

QList<int> vaSpread::FilasSeleccionadas() const
{
    QList<int> filas;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        filas.append(i.row() + 1);
    // Qt promises no order for selectedRows, so the numbers are sorted for callers to get them
    // ascending.
    std::sort(filas.begin(), filas.end());
    return filas;
}

// Rows selected in part do not count: a block of two columns in a grid of five gives 0.
int vaSpread::SelModeSelCount() const { return int(selectionModel()->selectedRows().size()); }

int vaSpread::SelBlockCol() const
{
    // With nothing selected this and the three methods after it give the active cell, so the block
    // reads as one cell.
    const auto r = vaSpread_SeleccionInterno::RangoSeleccion(selectionModel());
    return r.isValid() ? r.left() + 1 : ActiveCol();
}
int vaSpread::SelBlockRow() const
{
    const auto r = vaSpread_SeleccionInterno::RangoSeleccion(selectionModel());
    return r.isValid() ? r.top() + 1 : ActiveRow();
}
int vaSpread::SelBlockCol2() const
{
    const auto r = vaSpread_SeleccionInterno::RangoSeleccion(selectionModel());
    return r.isValid() ? r.right() + 1 : ActiveCol();
}
int vaSpread::SelBlockRow2() const
{
    const auto r = vaSpread_SeleccionInterno::RangoSeleccion(selectionModel());
    return r.isValid() ? r.bottom() + 1 : ActiveRow();
}

void vaSpread::SetSelection(int col, int fila, int col2, int fila2)
{
    d->Publicar();
    d->Normalizar(col, fila, col2, fila2);
    // Header positions are raised to the first cell: columns 0 to 3 select 1 to 3. If that leaves
    // no cells, as with rows 1 to 0, the selection is cleared.
    col = std::max(col, 1);
    fila = std::max(fila, 1);
    if (col2 < col || fila2 < fila)
        return selectionModel()->clearSelection();
    // Selecting does not move the current index, so ActiveCol and ActiveRow stay as they were.
    selectionModel()->select(
        QItemSelection(d->m_modelo->index(fila - 1, col - 1), d->m_modelo->index(fila2 - 1, col2 - 1)),
        QItemSelectionModel::ClearAndSelect);
}

// ---- active cell and scrolling

int vaSpread::ActiveCol() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 1;
}

int vaSpread::ActiveRow() const
{
    // This flag overrides the current index and makes the answer 0 until SetActiveCell clears it.
    if (d->m_sinEleccion)
        return 0;
    const QModelIndex i = currentIndex();
    // Without a current index the first row is reported, or 0 in a grid without rows. ActiveCol
    // gives 1 in both cases.
    return i.isValid() ? i.row() + 1 : (MaxRows() > 0 ? 1 : 0);
}

void vaSpread::SetActiveCell(int col, int fila)
{
    d->Publicar();
    if (col < 1 || fila < 1 || col > d->m_modelo->columnCount() || fila > d->m_modelo->rowCount())
        return;
    // Cleared before the index changes, so a slot called by that change already gets a real row
    // from ActiveRow.
    d->m_sinEleccion = false;
    const QModelIndex i = d->m_modelo->index(fila - 1, col - 1);
    QItemSelectionModel::SelectionFlags banderas = QItemSelectionModel::ClearAndSelect;
    // In the row modes the flag is needed, or just one cell would be selected and FilaSeleccionada
    // would answer false in a grid of several columns.
    if (selectionBehavior() == SelectRows)
        banderas |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(i, banderas);
    // A hidden cell still becomes the active one; only the scrolling is left out.
    if (!isRowHidden(fila - 1) && !isColumnHidden(col - 1))
        scrollTo(i);
}

void vaSpread::MostrarCelda(int col, int fila)
{
    d->Publicar();
    if (col < 1 || fila < 1 || col > d->m_modelo->columnCount() || fila > d->m_modelo->rowCount())
        return;
    if (isRowHidden(fila - 1) || isColumnHidden(col - 1))
        return;
    // A column just shown counts in the scroll range only once the geometry is updated.
    executeDelayedItemsLayout();
    updateGeometries();
    scrollTo(d->m_modelo->index(fila - 1, col - 1));
}

int vaSpread::TopRow() const
{
    // The frozen rows cover the top of the viewport, so the first scrolled row is looked up just
    // below them: two visible ones of 20 pixels make y 40. When no row lies there the answer is 1.
    int y = 0;
    for (int f = 1; f <= d->m_filasCongeladas && f <= d->m_modelo->rowCount(); ++f)
        y += isRowHidden(f - 1) ? 0 : rowHeight(f - 1);
    const int r = rowAt(y);
    return r < 0 ? 1 : r + 1;
}

void vaSpread::SetTopRow(int fila)
{
    d->Publicar();
    if (fila < 1 || fila > d->m_modelo->rowCount())
        return;
    int visibles = 0;
    // The bar is set to a count of visible rows after the frozen ones. With 2 frozen, row 4 hidden
    // and fila 6, rows 3 and 5 count and the value is 2; a frozen row gives 0.
    for (int f = d->m_filasCongeladas + 1; f < fila; ++f)
        visibles += isRowHidden(f - 1) ? 0 : 1;
    verticalScrollBar()->setValue(visibles);
}

int vaSpread::LeftCol() const
{
    int x = 0;
    for (int c = 1; c <= d->m_colsCongeladas && c <= d->m_modelo->columnCount(); ++c)
        x += isColumnHidden(c - 1) ? 0 : columnWidth(c - 1);
    const int c = columnAt(x);
    return c < 0 ? 1 : c + 1;
}

void vaSpread::SetLeftCol(int col)
{
    d->Publicar();
    if (col < 1 || col > d->m_modelo->columnCount())
        return;
    const int congeladas = d->m_colsCongeladas;
    // This bar is set in pixels. Adding the horizontal offset undoes the present scroll, which
    // gives the column's place in the full width; the start of the first unfrozen column is then
    // taken off. A column at 300 behind 120 frozen pixels gives 180.
    horizontalScrollBar()->setValue(columnViewportPosition(col - 1) + horizontalOffset() -
                                    (congeladas ? columnViewportPosition(congeladas) + horizontalOffset() : 0));
}

void vaSpread::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first, since NotificarTopLeft reads the positions after the move.
    QTableView::scrollContentsBy(dx, dy);
    d->NotificarTopLeft();
}

void vaSpread::Privado::NotificarTopLeft()
{
    // A scroll that leaves the same first row and column tells nobody.
    const int top = q->TopRow(), izquierda = q->LeftCol();
    if (top == m_topAnterior && izquierda == m_izquierdaAnterior)
        return;
    const int viejaFila = m_topAnterior, viejaCol = m_izquierdaAnterior;
    // The new position is stored before the signal goes out, so a slot that scrolls again is
    // compared with it and not with the old one.
    m_topAnterior = top;
    m_izquierdaAnterior = izquierda;
    Q_EMIT q->TopLeftChange(viejaCol, viejaFila, izquierda, top);
}

// ---- hit testing

QPoint vaSpread::Privado::AControl(const QWidget* desde, QPoint punto) const { return desde->mapTo(q, punto); }

bool vaSpread::GetCellFromScreenCoord(int* col, int* fila, QPoint punto) const
{
    *col = *fila = -1;
    const QPoint enVista = viewport()->mapFrom(this, punto);
    const bool enCabeceraH = !horizontalHeader()->isHidden() && horizontalHeader()->geometry().contains(punto);
    const bool enCabeceraV = !verticalHeader()->isHidden() && verticalHeader()->geometry().contains(punto);
    const QRect vista = viewport()->geometry();
    if (enCabeceraH || enCabeceraV || vista.contains(punto) ||
        (punto.x() < vista.left() && punto.y() < vista.top())) {
        // -2 marks a header for the moment, to keep it apart from the -1 of columnAt and rowAt. In
        // the end -2 becomes 0, -1 stays -1 and index 3 becomes column 4.
        const int c = punto.x() < vista.left() ? -2 : columnAt(enVista.x());
        const int f = punto.y() < vista.top() ? -2 : rowAt(enVista.y());
        *col = c == -2 ? 0 : c < 0 ? -1 : c + 1;
        *fila = f == -2 ? 0 : f < 0 ? -1 : f + 1;
    }
    // Frozen columns and rows lie over the scrolled ones.
    for (auto* v : d->m_vistasCongeladas) {
        // A pane under the point replaces what the main view answered, so this loop has to come
        // after it.
        if (v->isHidden() || !v->geometry().contains(punto))
            continue;
        const QPoint p = v->viewport()->mapFrom(this, punto);
        if (v->viewport()->rect().contains(p)) {
            const int c = v->columnAt(p.x()), f = v->rowAt(p.y());
            *col = c < 0 ? -1 : c + 1;
            *fila = f < 0 ? -1 : f + 1;
        }
    }
    // A header hit (0) counts as found. Past the last column or row the -1 remains and the answer
    // is false.
    return *col >= 0 && *fila >= 0;
}

// Works from the header sizes, so a cell scrolled out of view still gets coordinates and a hidden
// one gets a width or height of 0. With the viewport at x 40, a column starting at 300 and an
// offset of 100, x is 240. Column or row 0 stands for the header.
bool vaSpread::GetCellPos(int col, int fila, int* x, int* y, int* ancho, int* alto) const
{
    using vaSpread_SeleccionInterno::InicioSeccion;
    if (col < 0 || fila < 0 || col > d->m_modelo->columnCount() || fila > d->m_modelo->rowCount())
        return false;
    const QRect vista = viewport()->geometry();
    const QHeaderView* h = horizontalHeader();
    const QHeaderView* v = verticalHeader();
    if (col == 0) {
        *x = v->geometry().x();
        *ancho = v->isHidden() ? 0 : v->width();
    } else {
        // Frozen columns stay in place over the scrolled ones.
        *x = vista.x() + InicioSeccion(h, col - 1) - (col <= d->m_colsCongeladas ? 0 : h->offset());
        *ancho = h->isSectionHidden(col - 1) ? 0 : h->sectionSize(col - 1);
    }
    if (fila == 0) {
        *y = h->geometry().y();
        *alto = h->isHidden() ? 0 : h->height();
    } else {
        *y = vista.y() + InicioSeccion(v, fila - 1) - (fila <= d->m_filasCongeladas ? 0 : v->offset());
        *alto = v->isSectionHidden(fila - 1) ? 0 : v->sectionSize(fila - 1);
    }
    return true;
}

QRect vaSpread::RectanguloCelda(int col, int fila) const
{
    if (col < 1 || fila < 1 || col > d->m_modelo->columnCount() || fila > d->m_modelo->rowCount())
        return QRect();
    // A cell of the frozen columns or rows is where its frozen pane shows it.
    const QModelIndex indice = d->m_modelo->index(fila - 1, col - 1);
    const QTableView* panel = d->PanelDe(indice);
    const QTableView* vista = panel ? panel : this;
    const QRect r = vista->visualRect(indice);
    // visualRect answers in the coordinates of the view's own viewport. mapTo brings them to this
    // control and needs the pane to be a descendant of it.
    return QRect(vista->viewport()->mapTo(this, r.topLeft()), r.size());
}
