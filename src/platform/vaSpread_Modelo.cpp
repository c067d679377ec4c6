// The model the grid's views read: counts, texts and header data, answered
// from the grid's store.
#include "vaSpread.h"

#include <QFontMetrics>
#include <algorithm>

#include "vaSpreadPrivado.h"

// The grid is also the parent object, so Qt destroys the model along with it.
ModeloSpread::ModeloSpread(vaSpread* grilla) : QAbstractTableModel(grilla), m_grilla(grilla) {}

// A table has no children, hence 0 under a valid parent. The counts are the model's own and change
// only through the methods below, which notify the views.
int ModeloSpread::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : m_filas; }
int ModeloSpread::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : m_columnas; }

QVariant ModeloSpread::data(const QModelIndex& indice, int rol) const
{
    const int col = indice.column() + 1, fila = indice.row() + 1;
    // Checked against the grid's limits too, not just the model's own counts. Model indexes start
    // at 0 and the grid's cells at 1.
    if (!indice.isValid() || col > m_grilla->MaxCols() || fila > m_grilla->MaxRows())
        return QVariant();
    if (rol == Qt::DisplayRole)
        return m_grilla->TextoMostrado(col, fila, m_grilla->Efectivo(col, fila));
    if (rol == Qt::EditRole)
        return m_grilla->GetText(col, fila);
    return QVariant();
}

QVariant ModeloSpread::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // Headers are the grid's row 0 and column 0: horizontal section 2 is column 3, row 0.
    const int col = orientacion == Qt::Horizontal ? seccion + 1 : 0;
    const int fila = orientacion == Qt::Vertical ? seccion + 1 : 0;
    if (col > m_grilla->MaxCols() || fila > m_grilla->MaxRows())
        return QVariant();
    switch (rol) {
    case Qt::DisplayRole:
        return m_grilla->TextoMostrado(col, fila, EstiloCelda());
    case Qt::FontRole:
        return m_grilla->Efectivo(col, fila).fuente;
    case Qt::ForegroundRole: {
        const QColor c = m_grilla->Efectivo(col, fila).tinta;
        // An empty answer for an invalid colour lets the view use its own default.
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor c = m_grilla->Efectivo(col, fila).fondo;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        // A heading wider than its column shows its beginning, not its middle.
        if (orientacion == Qt::Horizontal && !m_grilla->isColumnHidden(seccion) &&
            QFontMetrics(m_grilla->Efectivo(col, 0).fuente)
                    .horizontalAdvance(m_grilla->TextoMostrado(col, 0, EstiloCelda())) + 6 >
                m_grilla->columnWidth(seccion))
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignCenter);
    }
    return QVariant();
}

Qt::ItemFlags ModeloSpread::flags(const QModelIndex& indice) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (indice.isValid() && m_grilla->Editable(indice.column() + 1, indice.row() + 1))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloSpread::setData(const QModelIndex& indice, const QVariant& valor, int rol)
{
    if (rol != Qt::EditRole || !indice.isValid())
        return false;
    // The text goes to the grid as a change made by the user; the answer is true whatever the grid
    // does with it.
    m_grilla->d->CambioPorUsuario(indice.column() + 1, indice.row() + 1, valor.toString());
    return true;
}

// For changes of both counts at once: a reset makes the views discard their selection and indexes.
void ModeloSpread::Reiniciar(int filas, int columnas)
{
    beginResetModel();
    m_filas = filas;
    m_columnas = columnas;
    endResetModel();
}

// Adds or removes at the end, and an equal count notifies nothing. From 10 to 12 it announces rows
// 10 to 11 as inserted; from 10 to 7, rows 7 to 9 as removed. The count must change between the
// begin and end calls.
void ModeloSpread::CambiarFilas(int filas)
{
    if (filas > m_filas) {
        beginInsertRows(QModelIndex(), m_filas, filas - 1);
        m_filas = filas;
        endInsertRows();
    } else if (filas < m_filas) {
        beginRemoveRows(QModelIndex(), filas, m_filas - 1);
        m_filas = filas;
        endRemoveRows();
    }
}

void ModeloSpread::CambiarColumnas(int columnas)
{
    if (columnas > m_columnas) {
        beginInsertColumns(QModelIndex(), m_columnas, columnas - 1);
        m_columnas = columnas;
        endInsertColumns();
    } else if (columnas < m_columnas) {
        beginRemoveColumns(QModelIndex(), columnas, m_columnas - 1);
        m_columnas = columnas;
        endRemoveColumns();
    }
}

// fila counts from 1 and cantidad must be at least 1, as Qt needs a non-empty range. Two rows at
// row 3 are announced as 2 to 3.
void ModeloSpread::InsertarFilas(int fila, int cantidad)
{
    beginInsertRows(QModelIndex(), fila - 1, fila + cantidad - 2);
    m_filas += cantidad;
    endInsertRows();
}

// The rows named must exist in the model beforehand; the same range arithmetic applies.
void ModeloSpread::BorrarFilas(int fila, int cantidad)
{
    beginRemoveRows(QModelIndex(), fila - 1, fila + cantidad - 2);
    m_filas -= cantidad;
    endRemoveRows();
}

// col is the number, from 1, that the first new column will have.
void ModeloSpread::InsertarColumnas(int col, int cantidad)
{
    beginInsertColumns(QModelIndex(), col - 1, col + cantidad - 2);
    m_columnas += cantidad;
    endInsertColumns();
}

// Deleting column 4 alone gives the range 3 to 3.
void ModeloSpread::BorrarColumnas(int col, int cantidad)
{
    beginRemoveColumns(QModelIndex(), col - 1, col + cantidad - 2);
    m_columnas -= cantidad;
    endRemoveColumns();
}

// Only header changes are announced here. The lower limit of 0 avoids a last section of -1 when
// there are no columns or rows.
void ModeloSpread::TodoCambio()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, m_columnas - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, 0, std::max(0, m_filas - 1));
}
