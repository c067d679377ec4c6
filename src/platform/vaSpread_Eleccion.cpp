// The record the user chose, kept over a reload by its key: the row that
// holds it afterwards becomes the active one, or none is chosen.
#include "vaSpread.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "vaSpreadPrivado.h"

void vaSpread::SetColumnasClave(const QList<int>& columnas) { d->m_columnasClave = columnas; }

QList<int> vaSpread::ColumnasClave() const { return d->m_columnasClave; }

QStringList vaSpread::ClaveDeFila(int fila) const
{
    if (fila < 1 || fila > MaxRows())
        return {};
    QStringList clave;
    bool vacia = true;
    for (int col : d->m_columnasClave) {
        clave << GetText(col, fila).trimmed();
        vacia = vacia && clave.constLast().isEmpty();
    }
    // A row whose key columns are all empty names no record.
    return vacia ? QStringList() : clave;
}

int vaSpread::FilaDeClave(const QStringList& clave) const
{
    if (clave.isEmpty())
        return 0;
    for (int fila = 1; fila <= MaxRows(); ++fila)
        if (!RowHidden(fila) && ClaveDeFila(fila) == clave)
            return fila;
    return 0;
}

bool vaSpread::HayFilaElegida() const { return MaxRows() > 0 && !d->m_sinEleccion; }

bool vaSpread::Recargar(const std::function<void()>& recargar)
{
    Q_ASSERT(!d->m_columnasClave.isEmpty());
    const int antes = ActiveRow();
    const QStringList clave = ClaveDeFila(antes);
    const int colActiva = ActiveCol();
    const int arriba = TopRow(), izquierda = LeftCol();
    // Where rows are marked (several at once) the marks are the user's too.
    const bool marcas = d->m_modo == ModoOperacion::SeleccionMultiple || d->m_modo == ModoOperacion::SeleccionExtendida;
    QList<QStringList> marcadas;
    if (marcas)
        for (int f : FilasSeleccionadas())
            marcadas << ClaveDeFila(f);

    recargar();

    d->Publicar();
    const int fila = FilaDeClave(clave);
    d->m_moviendoSolo = true;
    if (fila == 0) {
        // Whatever row the reload left at the old place is not the user's.
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        d->m_sinEleccion = true;
    } else {
        SetTopRow(std::min(arriba, fila));
        SetLeftCol(izquierda);
        int col = colActiva;
        if (col < 1 || col > MaxCols() || ColHidden(col)) {
            col = 1;
            while (col < MaxCols() && ColHidden(col))
                ++col;
        }
        SetActiveCell(col, fila);
        if (marcas)
            selectionModel()->clearSelection();
    }
    for (const QStringList& marcada : marcadas)
        if (const int f = FilaDeClave(marcada); f > 0)
            SetFilaSeleccionada(f, true);
    d->m_moviendoSolo = false;
    return fila > 0;
}
