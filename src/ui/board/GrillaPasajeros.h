#pragma once
// The passenger grid of the seat board: one row per seat (and one per
// passenger without a seat) under a header row of stop codes, two columns
// per stop; a passenger is a bar of cells that hold its number in the
// board's item list. Addressed as the board addresses it: rows 0..Rows()-1
// and columns 0..Cols()-1, row 0 the header and column 0 the seat column;
// heights and widths in twips. A cell is a value (0 free, an item index, or
// the reservation mark) and a colour; a model and a delegate paint them,
// joining the cells of one item into a bar on the rows that merge.

#include <QColor>
#include <QHash>
#include <QTableView>
#include <QVector>

class GrillaPasajeros : public QTableView {
    Q_OBJECT
public:
    // The value of a cell reserved during a placement: it shows "X".
    static constexpr qint32 kMarca = -1;

    explicit GrillaPasajeros(QWidget* padre = nullptr);
    ~GrillaPasajeros() override;

    // ---- size, header row and seat column included
    int Rows() const { return m_filas; }
    int Cols() const { return m_columnas; }
    void SetRows(int filas);
    void SetCols(int columnas);
    // A fresh grid of that size: every cell free, no texts, no row merged,
    // the current cell on the corner;
    // the data rows and columns of those sizes (twips), the header row and
    // the seat column as they were.
    void Reiniciar(int filas, int columnas, int altoTwips, int anchoTwips);
    // One row more at the bottom, of that height; the seat cell blank.
    void AgregarFila(int altoTwips);
    // Takes a data row out; the rows below move up.
    void QuitarFila(int fila);

    // ---- texts: row 0 the stop codes, column 0 the seat numbers; a data
    // cell's text is its item index, "X" for the mark, or empty.
    QString Texto(int fila, int col) const;
    void FijarEncabezado(int col, const QString& texto);
    void FijarButaca(int fila, const QString& texto);
    // The first column (from 1) headed by that text, and the first row (from
    // 1) of that seat, blanks around and case aside; 0 when none or blank.
    int ColumnaDeEncabezado(const QString& texto) const;
    int FilaDeButaca(const QString& butaca) const;
    // FilaDeButaca(QString::number(numero)), without making the text.
    int FilaDeNumero(int numero) const;

    // ---- data cells
    qint32 Valor(int fila, int col) const;
    QColor Fondo(int fila, int col) const;
    // The data cells of a row that are not free.
    int Ocupadas(int fila) const;
    // Cells col1..col2 of a row take the value and the colour.
    void Pintar(int fila, int col1, int col2, qint32 valor, const QColor& fondo);
    // Cells col1..col2 of a row become free, in the empty colour.
    void Vaciar(int fila, int col1, int col2);
    // Every data cell free.
    void VaciarTodo();
    QColor ColorVacio() const { return m_colorVacio; }
    void SetColorVacio(const QColor& color);
    // Rows that merge show the equal cells side by side as one bar.
    void SetMergeRow(int fila, bool unir);
    bool MergeRow(int fila) const;

    // ---- sizes in twips
    int AltoFila(int fila) const;
    void SetAltoFila(int fila, int twips);
    int AnchoColumna(int col) const;
    void SetAnchoColumna(int col, int twips);
    int TwipsDePixeles(int pixeles) const;
    int PixelesDeTwips(int twips) const;

    // ---- current cell (it may stand on the header row or the seat column)
    int Row() const { return m_filaActual; }
    int Col() const { return m_columnaActual; }
    void SetRow(int fila);
    void SetCol(int col);

    // ---- painting
    bool Redraw() const { return m_redibujar; }
    void SetRedraw(bool redibujar);
    // Paints what changed now, even with redraw off (one step of a move the user watches).
    void Refrescar();

    // ---- pointer
    // The cell under a point of the control: row 0 over the header, column 0
    // over the seat column; false off the cells.
    bool CeldaEn(QPoint punto, int* fila, int* col) const;
    // The cell's rectangle in the control's coordinates.
    QRect RectCelda(int fila, int col) const;
    Qt::CursorShape Puntero() const { return m_puntero; }
    void SetPuntero(Qt::CursorShape forma);

    // For the delegate.
    bool EsActual(int fila, int col) const { return fila == m_filaActual && col == m_columnaActual; }

Q_SIGNALS:
    // Points are in the control's coordinates.
    void MouseDown(Qt::MouseButton boton, QPoint punto);
    void MouseMove(Qt::MouseButtons botones, QPoint punto);
    void MouseUp(Qt::MouseButton boton, QPoint punto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    class Modelo;
    int Indice(int fila, int col) const { return fila * m_columnas + col; }
    void Cambio(int fila, int col1, int col2);
    void AplicarTamanos();
    // Looks a text up in an index of texts built on first use (emptied on change).
    void OlvidarButacas();
    static int PrimeraDe(QHash<QString, int>& indice, const QVector<QString>& textos, const QString& texto);

    Modelo* m_modelo;
    int m_filas = 1;
    int m_columnas = 1;
    QVector<qint32> m_valores;   // Rows x Cols, row by row
    QVector<QRgb> m_fondos;
    QVector<QString> m_encabezados;
    QVector<QString> m_butacas;
    mutable QHash<QString, int> m_columnasDeEncabezado;
    mutable QHash<QString, int> m_filasDeButaca;
    mutable QVector<int> m_filasDeNumero;   // by seat number; empty until first use
    QVector<bool> m_unir;
    QVector<int> m_altos;        // twips
    QVector<int> m_anchos;
    QColor m_colorVacio = QColor(255, 255, 255);
    int m_filaActual = 0;
    int m_columnaActual = 0;
    bool m_redibujar = true;
    Qt::CursorShape m_puntero = Qt::ArrowCursor;
};
