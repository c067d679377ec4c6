// Merged cells and frozen rows and columns. Frozen panes are three views of
// the same model laid over the grid (left columns, top rows, their corner),
// scrolled with it.
#include "vaSpread.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "vaSpreadPrivado.h"

// Merges cells and keeps the frozen panes in step with the grid. Merges are recorded in
// m_extensiones and set on the grid and on each pane. AplicarCongelado creates the panes, copies
// hidden state, sizes and merges to them, and ends in UbicarCongelado, which places them and
// matches their scroll bars; resizing and geometry updates repeat only that last step. Editing is
// routed by PanelDe: vaSpread::edit opens the editor in the pane that shows the cell, and
// PanelCongelado::closeEditor gives focus and movement back to the grid. Columns and rows count
// from 1 in the public calls and from 0 in the model and views.
void vaSpread::AddCellSpan(int col, int fila, int columnas, int filas)
{
    // A merge of one cell by one is no merge and is refused; if only one of the counts is below 2,
    // it is raised to at least 1 further down.
    if (col < 1 || fila < 1 || col > MaxCols() || fila > MaxRows() || (columnas < 2 && filas < 2))
        return;
    // Keeps one entry per starting cell: merging again from the same cell replaces the earlier
    // size.
    RemoveCellSpan(col, fila);
    d->m_extensiones.append({col, fila, std::max(columnas, 1), std::max(filas, 1)});
    // The views are touched only when no structure change is waiting; otherwise the merge is just
    // recorded and CambioEstructura is called. Note that setSpan takes row before column.
    if (d->m_redibujar && !d->m_pendienteEstructura) {
        setSpan(fila - 1, col - 1, std::max(filas, 1), std::max(columnas, 1));
        for (QTableView* v : std::as_const(d->m_vistasCongeladas))
            v->setSpan(fila - 1, col - 1, std::max(filas, 1), std::max(columnas, 1));
    } else
        d->CambioEstructura();
}

void vaSpread::RemoveCellSpan(int col, int fila)
{
    // Matches the starting cell only; naming another cell inside the merge removes nothing.
    const auto quitadas =
        d->m_extensiones.removeIf([&](const Privado::Extension& e) { return e.col == col && e.fila == fila; });
    // The model may have fewer rows or columns than the recorded merge, so its size is checked
    // first. A span of 1 by 1 is how QTableView drops one, and it is asked for only if a merge was
    // recorded.
    if (quitadas && fila - 1 < d->m_modelo->rowCount() && col - 1 < d->m_modelo->columnCount()) {
        setSpan(fila - 1, col - 1, 1, 1);
        for (QTableView* v : std::as_const(d->m_vistasCongeladas))
            v->setSpan(fila - 1, col - 1, 1, 1);
    }
}

int vaSpread::ColsFrozen() const { return d->m_colsCongeladas; }

void vaSpread::SetColsFrozen(int columnas)
{
    // Negative counts are taken as 0, which unfreezes the columns.
    d->m_colsCongeladas = std::max(columnas, 0);
    d->AplicarCongelado();
    d->ProgramarAjuste();   // a grid with key columns in place scrolls for its texts
}

int vaSpread::RowsFrozen() const { return d->m_filasCongeladas; }

void vaSpread::SetRowsFrozen(int filas)
{
    d->m_filasCongeladas = std::max(filas, 0);
    d->AplicarCongelado();
}

void vaSpread::Privado::AplicarCongelado()
{
    const bool hace = m_colsCongeladas > 0 || m_filasCongeladas > 0;
    if (!hace) {
        // The list is cleared along with the views, as PanelDe and UbicarCongelado take fewer than
        // three entries to mean that there are no panes.
        qDeleteAll(m_vistasCongeladas);
        m_vistasCongeladas.clear();
        return;
    }
    // All three panes are created together, even if only columns are frozen, so their positions
    // are fixed: 0 the left columns, 1 the top rows, 2 the corner. Later calls reuse them.
    while (m_vistasCongeladas.size() < 3) {
        auto* v = new PanelCongelado(q);
        v->setModel(m_modelo);
        // Must follow setModel, which gives the view a selection model of its own. Sharing the
        // grid's makes selection and current cell the same in all views.
        v->setSelectionModel(q->selectionModel());
        // A delegate of its own: the editors it opens are the pane's.
        v->setItemDelegate(new DelegadoSpread(q));
        v->setFocusPolicy(Qt::NoFocus);
        v->setFrameShape(QFrame::NoFrame);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setHorizontalScrollMode(q->horizontalScrollMode());
        v->setVerticalScrollMode(q->verticalScrollMode());
        v->setEditTriggers(q->editTriggers());
        v->setWordWrap(false);
        v->viewport()->installEventFilter(q);
        for (QHeaderView* h : {v->horizontalHeader(), v->verticalHeader()}) {
            // Lets a pane column be as narrow as the grid's; a larger minimum would widen it and
            // put the two out of line.
            h->setMinimumSectionSize(1);
            h->setSectionsClickable(false);
            h->setHighlightSections(false);
            h->viewport()->installEventFilter(q);
        }
        v->horizontalHeader()->setTextElideMode(Qt::ElideRight);
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_vistasCongeladas.append(v);
        const int indice = int(m_vistasCongeladas.size()) - 1;
        // Each strip follows the grid along the one axis on which it moves: the left columns
        // vertically, the top rows horizontally. The corner follows neither.
        if (indice == 0)
            QObject::connect(q->verticalScrollBar(), &QScrollBar::valueChanged, v->verticalScrollBar(),
                             &QScrollBar::setValue);
        else if (indice == 1)
            QObject::connect(q->horizontalScrollBar(), &QScrollBar::valueChanged, v->horizontalScrollBar(),
                             &QScrollBar::setValue);
    }
    AplicarModo();
    const int filas = m_modelo->rowCount(), columnas = m_modelo->columnCount();
    for (int i = 0; i < 3; ++i) {
        QTableView* v = m_vistasCongeladas[i];
        Spread::SilencioCabeceras silencio(v);
        // With 2 columns and 1 row frozen, pane 0 shows columns 0 and 1 in all rows, pane 1 shows
        // row 0 in all columns, and pane 2 shows row 0 in columns 0 and 1. What the grid hides
        // stays hidden in them.
        const bool soloCols = i != 1, soloFilas = i != 0;
        // The left pane carries the column headers and the top pane the row headers, each covering
        // its part of the grid's; the corner carries both.
        v->horizontalHeader()->setVisible(i != 1 && !q->horizontalHeader()->isHidden());
        v->verticalHeader()->setVisible(i != 0 && !q->verticalHeader()->isHidden());
        v->verticalHeader()->setDefaultSectionSize(q->verticalHeader()->defaultSectionSize());
        for (int c = 0; c < columnas; ++c) {
            const bool oculta = q->isColumnHidden(c) || (soloCols && c >= m_colsCongeladas);
            v->setColumnHidden(c, oculta);
            if (!oculta)
                v->setColumnWidth(c, q->columnWidth(c));
        }
        // A shortcut for long grids: with 2 rows frozen, rows from index 3 on are skipped if
        // already hidden. Pane 0 shows all rows, so its limit is the full count and nothing is
        // skipped.
        const int hastaFila = soloFilas ? std::min(filas, m_filasCongeladas + 1) : filas;
        for (int f = 0; f < filas; ++f) {
            const bool oculta = q->isRowHidden(f) || (soloFilas && f >= m_filasCongeladas);
            if (f >= hastaFila && v->isRowHidden(f) == oculta)
                continue;
            if (v->isRowHidden(f) != oculta)
                v->setRowHidden(f, oculta);
            if (!oculta && v->rowHeight(f) != q->rowHeight(f))
                v->setRowHeight(f, q->rowHeight(f));
        }
        // The panes show the grid's merged cells too.
        v->clearSpans();
        // Merges starting outside the present model are left out here but stay in the list.
        for (const Extension& e : std::as_const(m_extensiones))
            if (e.fila - 1 < filas && e.col - 1 < columnas)
                v->setSpan(e.fila - 1, e.col - 1, e.filas, e.columnas);
        const bool usada = (i == 0 && m_colsCongeladas) || (i == 1 && m_filasCongeladas) ||
                           (i == 2 && m_colsCongeladas && m_filasCongeladas);
        v->setVisible(usada);
    }
    UbicarCongelado();
}

void vaSpread::Privado::UbicarCongelado()
{
    // Also reached from resizeEvent and updateGeometries, which run when nothing is frozen or
    // while the panes are still being created.
    if (m_vistasCongeladas.size() < 3)
        return;
    const int marco = q->frameWidth();
    const int anchoCab = q->verticalHeader()->isHidden() ? 0 : q->verticalHeader()->width();
    const int altoCab = q->horizontalHeader()->isHidden() ? 0 : q->horizontalHeader()->height();
    int ancho = 0, alto = 0;
    // Measured on the grid, where a hidden column or row adds nothing, and limited to what the
    // model has if more are frozen than exist.
    for (int c = 0; c < m_colsCongeladas && c < m_modelo->columnCount(); ++c)
        ancho += q->isColumnHidden(c) ? 0 : q->columnWidth(c);
    for (int f = 0; f < m_filasCongeladas && f < m_modelo->rowCount(); ++f)
        alto += q->isRowHidden(f) ? 0 : q->rowHeight(f);
    for (auto* v : m_vistasCongeladas) {
        v->verticalHeader()->setFixedWidth(q->verticalHeader()->width());
        v->horizontalHeader()->setFixedHeight(q->horizontalHeader()->height());
    }
    // Positions are relative to the grid, frame included. With a frame of 1, headers 40 wide and
    // 20 high, and 140 by 25 frozen, pane 0 starts at 41,1, pane 1 at 1,21, and the corner at 1,1
    // measuring 180 by 45.
    m_vistasCongeladas[0]->setGeometry(marco + anchoCab, marco, ancho, altoCab + q->viewport()->height());
    m_vistasCongeladas[1]->setGeometry(marco, marco + altoCab, anchoCab + q->viewport()->width(), alto);
    m_vistasCongeladas[2]->setGeometry(marco, marco, anchoCab + ancho, altoCab + alto);
    // The panes scroll with the grid: their ranges are the grid's before they
    // lay themselves out again (rows hidden or shown since would clamp them).
    QScrollBar* vertical = m_vistasCongeladas[0]->verticalScrollBar();
    vertical->setRange(q->verticalScrollBar()->minimum(), q->verticalScrollBar()->maximum());
    vertical->setValue(q->verticalScrollBar()->value());
    QScrollBar* horizontal = m_vistasCongeladas[1]->horizontalScrollBar();
    horizontal->setRange(q->horizontalScrollBar()->minimum(), q->horizontalScrollBar()->maximum());
    horizontal->setValue(q->horizontalScrollBar()->value());
    for (auto* v : m_vistasCongeladas)
        v->raise();
    // The two strips overlap where frozen columns and rows cross, so the corner has to lie above
    // both.
    m_vistasCongeladas[2]->raise();
}

PanelCongelado* vaSpread::Privado::PanelDe(const QModelIndex& indice) const
{
    // A null result means that the grid itself shows the cell, which is also the answer for a pane
    // that is hidden.
    if (!indice.isValid() || m_vistasCongeladas.size() < 3)
        return nullptr;
    const bool colFija = indice.column() < m_colsCongeladas, filaFija = indice.row() < m_filasCongeladas;
    if (!colFija && !filaFija)
        return nullptr;
    PanelCongelado* panel = m_vistasCongeladas[colFija && filaFija ? 2 : colFija ? 0 : 1];
    return panel->isHidden() ? nullptr : panel;
}

PanelCongelado::PanelCongelado(vaSpread* grilla) : QTableView(grilla), m_grilla(grilla) {}

bool PanelCongelado::Editar(const QModelIndex& indice, EditTrigger disparo, QEvent* evento)
{
    // QTableView::edit with these arguments is protected; this lets the grid call it on a pane.
    return QTableView::edit(indice, disparo, evento);
}

void PanelCongelado::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista)
{
    // The focus the editor had goes back to the grid.
    const QWidget* foco = QApplication::focusWidget();
    // Found out before the editor is closed, since closing can take the focus away from it.
    const bool conFoco = editor && foco && (foco == editor || editor->isAncestorOf(foco));
    // The hint is withheld from the base class, which would otherwise move on within this pane.
    // The grid makes that move below, as the next cell may lie outside the pane.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (conFoco)
        m_grilla->setFocus();
    if (pista != QAbstractItemDelegate::EditNextItem && pista != QAbstractItemDelegate::EditPreviousItem)
        return;
    const QModelIndex siguiente = m_grilla->moveCursor(
        pista == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!siguiente.isValid())
        return;
    // Changing the current cell runs connected slots, which may alter the rows. A persistent index
    // follows its cell, and if that is gone it has no flags, so no editor opens.
    const QPersistentModelIndex lugar(siguiente);
    m_grilla->selectionModel()->setCurrentIndex(lugar, m_grilla->selectionCommand(lugar));
    if (lugar.flags() & Qt::ItemIsEditable)
        m_grilla->edit(lugar);
}

bool vaSpread::edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento)
{
    // An editor opened by the grid on a frozen cell would lie under the pane that covers it.
    if (PanelCongelado* panel = d->PanelDe(indice))
        return panel->Editar(indice, disparo, evento);
    return QTableView::edit(indice, disparo, evento);
}

void vaSpread::scrollTo(const QModelIndex& indice, ScrollHint pista)
{
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    // Kept because the base class scrolls without knowing that the panes cover part of the
    // viewport.
    const int x = horizontal->value(), y = vertical->value();
    QTableView::scrollTo(indice, pista);
    if (!indice.isValid() || (d->m_colsCongeladas == 0 && d->m_filasCongeladas == 0))
        return;
    int ancho = 0, alto = 0;
    for (int c = 0; c < d->m_colsCongeladas && c < d->m_modelo->columnCount(); ++c)
        ancho += isColumnHidden(c) ? 0 : columnWidth(c);
    for (int f = 0; f < d->m_filasCongeladas && f < d->m_modelo->rowCount(); ++f)
        alto += isRowHidden(f) ? 0 : rowHeight(f);
    // A frozen column is always in sight, so the horizontal move is undone. For another column,
    // the part under the pane is scrolled back: with 140 frozen and the cell at 90, the bar goes
    // back 50.
    if (indice.column() < d->m_colsCongeladas)
        horizontal->setValue(x);
    else if (const int debajo = ancho - columnViewportPosition(indice.column()); debajo > 0)
        horizontal->setValue(horizontal->value() - debajo);
    // The same for rows, except that the bar steps back until the row clears the frozen height or
    // the bar reaches its minimum, which ends the loop.
    if (indice.row() < d->m_filasCongeladas) {
        vertical->setValue(y);
    } else {
        // Rows scroll one at a time.
        while (vertical->value() > vertical->minimum() && rowViewportPosition(indice.row()) < alto)
            vertical->setValue(vertical->value() - 1);
    }
}

void vaSpread::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    // Comes after the base class, as the panes take their size from the viewport.
    d->UbicarCongelado();
    if (viewport()->width() != d->m_anchoPanel)
        d->ProgramarAjuste();
}

void vaSpread::updateGeometries()
{
    QTableView::updateGeometries();
    // The base class may have changed the scroll ranges, which the panes copy, so they are placed
    // again after it.
    d->UbicarCongelado();
}
