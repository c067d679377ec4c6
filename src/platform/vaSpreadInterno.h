#pragma once
// The grid control's model and delegate; used only by its own files.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

class vaSpread;

// What the views know of the grid: the row and column counts last published.
// Model row r and column c are grid row r + 1 and column c + 1.
class ModeloSpread : public QAbstractTableModel {
public:
    explicit ModeloSpread(vaSpread* grilla);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;

    void Reiniciar(int filas, int columnas);
    void CambiarFilas(int filas);
    void CambiarColumnas(int columnas);
    void InsertarFilas(int fila, int cantidad);
    void BorrarFilas(int fila, int cantidad);
    void InsertarColumnas(int col, int cantidad);
    void BorrarColumnas(int col, int cantidad);
    void TodoCambio();

private:
    vaSpread* m_grilla;
    int m_filas = 0, m_columnas = 0;
};

class DelegadoSpread : public QStyledItemDelegate {
public:
    explicit DelegadoSpread(vaSpread* grilla);

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;

    // Paints one cell (also for printing): background, content, borders.
    static void PintarCelda(QPainter* pintor, const QRect& rect, const vaSpread& grilla, int col, int fila,
                            bool seleccionada, const QPalette& paleta, QWidget* estiloDe);

private:
    vaSpread* m_grilla;
};
