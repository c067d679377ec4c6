// The grid's keyboard and mouse events as the windows receive them (key
// codes, buttons and shift states as numbers), leaving a cell, and dragging.
#include "vaSpread.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "Arrastre.h"
#include "TeclasVb.h"
#include "vaSpreadPrivado.h"

void vaSpread::TeclaAtendida() { d->m_teclaAtendida = true; }

void vaSpread::keyPressEvent(QKeyEvent* e)
{
    d->m_teclaAtendida = false;
    int codigo = Plataforma::CodigoTeclaVb(e->key());
    if (codigo) {
        Q_EMIT KeyDown(&codigo, Plataforma::EstadoShiftVb(e));
        if (!codigo || d->m_teclaAtendida)
            return e->accept();
    }
    int ansi = Plataforma::CodigoAnsiVb(e);
    if (ansi) {
        Q_EMIT KeyPress(&ansi);
        if (d->m_teclaAtendida)
            return e->accept();
        // A handler that swallows every key leaves Escape to the window (its
        // cancel) unless it said it used it (TeclaAtendida).
        if (!ansi)
            return e->key() == Qt::Key_Escape ? e->ignore() : e->accept();
    }
    // Escape no handler used is the window's (its cancel): the view would
    // take it as the start of a search by typing.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
        return e->ignore();
    QTableView::keyPressEvent(e);
}

void vaSpread::keyReleaseEvent(QKeyEvent* e)
{
    int codigo = Plataforma::CodigoTeclaVb(e->key());
    if (codigo) {
        Q_EMIT KeyUp(&codigo, Plataforma::EstadoShiftVb(e));
        if (!codigo)
            return e->accept();
    }
    QTableView::keyReleaseEvent(e);
}

void vaSpread::focusInEvent(QFocusEvent* e)
{
    // Taking the focus makes the first cell current when none is: no one's choice.
    const bool antes = d->m_moviendoSolo;
    d->m_moviendoSolo = true;
    QTableView::focusInEvent(e);
    d->m_moviendoSolo = antes;
}

void vaSpread::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    if (d->m_moviendoSolo) {
        QTableView::currentChanged(actual, anterior);
        return;
    }
    if (actual.isValid())
        d->m_sinEleccion = false;   // the user moved to a row
    if (!d->m_cancelandoCelda && anterior.isValid() && actual != anterior) {
        bool cancelar = false;
        Q_EMIT LeaveCell(anterior.column() + 1, anterior.row() + 1, actual.isValid() ? actual.column() + 1 : -1,
                         actual.isValid() ? actual.row() + 1 : -1, &cancelar);
        if (cancelar) {
            d->m_cancelandoCelda = true;
            QTimer::singleShot(0, this, [this, anterior] {
                selectionModel()->setCurrentIndex(anterior, QItemSelectionModel::ClearAndSelect |
                                                                (selectionBehavior() == SelectRows
                                                                     ? QItemSelectionModel::Rows
                                                                     : QItemSelectionModel::NoUpdate));
                d->m_cancelandoCelda = false;
            });
        }
    }
    QTableView::currentChanged(actual, anterior);
}

void vaSpread::SetDragIcon(const QPixmap& icono) { d->m_iconoArrastre = icono; }

void vaSpread::Drag(int accion)
{
    if (accion == 1)
        Plataforma::Arrastre::Iniciar(this, d->m_iconoArrastre);
    else if (Plataforma::Arrastre::Origen() == this)
        Plataforma::Arrastre::Cancelar();
}

bool vaSpread::eventFilter(QObject* objeto, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (objeto->isWidgetType())
            d->FiltrarRaton(static_cast<QWidget*>(objeto), e);
        break;
    default:
        break;
    }
    return QTableView::eventFilter(objeto, e);
}

bool vaSpread::Privado::FiltrarRaton(QWidget* desde, QEvent* e)
{
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint p = AControl(desde, m->position().toPoint());
    const int shift = Plataforma::EstadoShiftVb(m->modifiers());
    int col = -1, fila = -1;
    q->GetCellFromScreenCoord(&col, &fila, p);
    const bool enCabeceraFilas = desde == q->verticalHeader()->viewport();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        m_filasPorUsuario = enCabeceraFilas;
        m_celdaPresionada = QPoint(col, fila);
        if (col >= 1 && fila >= 1)
            m_sinEleccion = false;   // a row clicked is chosen, also the one that was current
        Q_EMIT q->MouseDown(Plataforma::BotonRatonVb(m->button()), shift, p.x(), p.y());
        break;
    case QEvent::MouseButtonRelease:
        Q_EMIT q->MouseUp(Plataforma::BotonRatonVb(m->button()), shift, p.x(), p.y());
        if (m->button() == Qt::LeftButton && m_celdaPresionada == QPoint(col, fila) && col >= 0 && fila >= 0) {
            if (fila == 0 && col > 0 && (m_opcionesBloque & OpcionBloque::Columnas) &&
                m_modo == ModoOperacion::Normal)
                q->selectColumn(col - 1);
            else if (col == 0 && fila > 0 && (m_opcionesBloque & OpcionBloque::Filas) &&
                     m_modo == ModoOperacion::Normal)
                q->selectRow(fila - 1);
            Q_EMIT q->Click(col, fila);
        }
        m_filasPorUsuario = false;
        if (m_filaRedimensionada > 0) {
            const int desdeFila = m_filaRedimensionada, hastaFila = m_filaRedimensionada2;
            m_filaRedimensionada = m_filaRedimensionada2 = 0;
            Q_EMIT q->RowHeightChange(desdeFila, hastaFila);
        }
        break;
    case QEvent::MouseButtonDblClick:
        m_filasPorUsuario = enCabeceraFilas;   // a double click on a handle fits the row
        if (col >= 0 && fila >= 0)
            Q_EMIT q->DblClick(col, fila);
        break;
    default:
        Q_EMIT q->MouseMove(Plataforma::BotonRatonVb(m->buttons()), shift, p.x(), p.y());
        break;
    }
    return false;
}
