#pragma once
// The time-bar grid of the assignment diagrams (services, staff, buses): K
// leading columns of labels, then 24 hour columns for each day of a range of
// at most a month; column K + 1 + 24 d + h is hour h of day d. Rows hold
// bars: runs of hour cells painted in one colour that carry the bar's key as
// their (hidden) text. Rows, bars and the columns' lines are painted straight
// from a compact store (no cell objects), so a month of 2,000 rows scrolls as
// smoothly as a week of ten.
//
// Cells are addressed as the windows know them: columns 1..MaxCols, rows
// 1..MaxRows; row 0 is the header, which names each day and its hours. The
// leading columns stay in place while the hour columns scroll.
//
//   grilla->Preparar(desde, dias, {15}, 1);
//   grilla->SetMaxRows(2);
//   grilla->SetTexto(1, 2, "ZOL 1001");
//   grilla->PintarBloque(2, 9, 20, Qt::green, Qt::green, clave);

#include <QAbstractScrollArea>
#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/ColorWindows.h"

class GrillaDiagrama : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GrillaDiagrama(QWidget* padre = nullptr);
    ~GrillaDiagrama() override;

    // ---- shape

    // Columns for a range: the leading columns with their widths (in
    // characters of the grid's font; 0 hides one) and 24 hour columns of
    // the given width for each day; no rows. The lines: dotted after
    // columns K + 6j (every six hours), solid after K + 24j (each day but
    // the last); the last column has none.
    void Preparar(const QDate& desde, int dias, const QList<double>& anchosRotulos, double anchoHora);
    int Rotulos() const { return m_k; }
    int Dias() const { return m_dias; }
    QDate Desde() const { return m_desde; }
    int MaxCols() const { return m_k + 24 * m_dias; }
    int MaxRows() const { return int(m_filas.size()); }
    void SetMaxRows(int filas);
    void InsertarFilas(int fila, int cantidad);
    // The headers of the leading columns.
    void SetTitulos(const QStringList& titulos);
    // The line along a column's right side.
    enum class Borde { Ninguno, Punteado, Solido };
    Borde BordeDerecho(int col) const;

    // ---- cells

    QString Texto(int col, int fila) const;
    QColor Fondo(int col, int fila) const;
    QColor Tinta(int col, int fila) const;
    // A leading cell's text and colours (invalid colours: the grid's own).
    void SetTexto(int col, int fila, const QString& texto);
    void SetColoresRotulo(int col, int fila, const QColor& fondo, const QColor& tinta);
    // Hour cells col1..col2 of a row take the colours and the text; what
    // another bar held there goes.
    void PintarBloque(int fila, int col1, int col2, const QColor& fondo, const QColor& tinta, QStringView texto);
    // The same colours over the bars of cells col1..col2; their texts stay.
    void Recolorear(int fila, int col1, int col2, const QColor& fondo, const QColor& tinta);
    // The colour of a row's hour cells that hold no bar (white unless set).
    void SetFondoLibre(int fila, const QColor& color);
    QColor FondoLibre(int fila) const;
    // No bar on any of the hour cells col1..col2 of the row.
    bool Libre(int fila, int col1, int col2) const;
    // Whether any hour cell of the row holds a text.
    bool TieneBarras(int fila) const;
    // The run of cells around (col, fila) that carry that cell's key: its
    // first and last column; both 0 for a cell without one.
    void Extension(int col, int fila, int* primera, int* ultima) const;

    // The rows whose cell in column col reads the text: its first one (0
    // when none) and, the rows that follow with the same text, its last.
    // The column is the one set with SetColumnaClave (kept indexed).
    void SetColumnaClave(int col);
    void Bloque(const QString& texto, int* primera, int* ultima) const;

    // ---- sizes: widths in characters of the grid's font, heights in tenths
    // of a line of it (a row 10 high shows one line of text whole)

    double AnchoColumna(int col) const;
    void SetAnchoHoras(double ancho);
    double AltoFila(int fila) const;
    void SetAltoFila(int fila, double alto);
    double AltoPorDefecto() const { return m_altoDefecto; }
    void SetAltoPorDefecto(double alto);
    // A solid line along the row's bottom.
    void SetLineaInferior(int fila, bool linea);
    int PixelesHora() const;
    int PixelesFila(int fila) const;
    double PixelesPorUnidadFila() const;

    // Zoom: the hour columns doubled, unless one is wider than limite
    // already; halved, unless they are 1 pixel wide. The rows likewise.
    // Each answers whether it changed anything.
    bool AcercarColumnas(double limite);
    bool AlejarColumnas();
    bool AcercarFilas(double limite);
    bool AlejarFilas();

    // ---- view

    // Off: changes are gathered and painted together once it is on again.
    bool ReDraw() const { return m_redibujar; }
    void SetReDraw(bool redibujar);
    int ActiveCol() const { return m_colActiva; }
    int ActiveRow() const { return m_filaActiva; }
    // Moves the active cell; CambioCelda follows when it moved.
    void SetActiveCell(int col, int fila);
    int TopRow() const;
    void SetTopRow(int fila);
    // The cell under a point of the viewport: row 0 for the header, column
    // 1.. for the cells; false (and -1, -1) on no cell.
    bool CeldaEn(const QPoint& punto, int* col, int* fila) const;
    QRect RectanguloCelda(int col, int fila) const;   // in the viewport
    // The tooltip the pointer shows (empty: none).
    void SetAyuda(const QString& texto);

    // "Lunes 14/12/2026 - Hora: 5": the day and hour of an hour column; empty
    // for a leading column.
    QString LineaHora(int col) const;
    QDate DiaDeColumna(int col) const;
    int HoraDeColumna(int col) const;
    // The first hour column of a day, counted from the range's start.
    int ColumnaDeDia(int dia) const { return m_k + 1 + 24 * dia; }

Q_SIGNALS:
    // The active cell moved to (col, fila).
    void CambioCelda(int col, int fila);
    // The pointer moved over (col, fila) (row 0 the header); -1, -1 over no cell.
    void Sobre(int col, int fila);
    // The pointer left the grid.
    void Salio();
    // A key that types (its Windows-1252 code; Backspace and Escape too) and
    // that the grid does not use itself; a handler that uses it sets it to 0.
    void Tecleo(int* codigo);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // A bar's text lies in the grid's pool of texts (m_textos): a month of
    // bars fills it without a string of its own each.
    struct Barra {
        int col1, col2;
        QRgb fondo, tinta;
        std::size_t texto;   // where its text begins in the pool
        qsizetype largo;     // its length
    };
    QStringView TextoBarra(const Barra& b) const { return QStringView(m_textos.data() + b.texto, b.largo); }
    struct CeldaRotulo {
        QString texto;
        QRgb fondo = 0, tinta = 0;
        bool colores = false;
    };
    struct Fila {
        std::vector<CeldaRotulo> rotulos;
        std::vector<Barra> barras;   // by column, never overlapping
        QRgb libre = 0xFFFFFFFF;
        double alto = -1;            // -1: the grid's default
        bool lineaInferior = false;
    };

    bool Valida(int col, int fila) const { return fila >= 1 && fila <= MaxRows() && col >= 1 && col <= MaxCols(); }
    // The bar holding the hour column, or null.
    const Barra* BarraEn(const Fila& f, int col) const;
    // Index of the first bar that ends at col or after it.
    static std::size_t PrimeraDesde(const Fila& f, int col);
    // Takes cells col1..col2 out of the row's bars.
    static void Vaciar(Fila& f, int col1, int col2);
    void Cambio(bool geometria);
    void Recalcular() const;
    void ActualizarBarras();
    int AnchoRotuloPixeles(int i) const;
    int XHoras() const;        // where the hour columns start in the viewport
    int AltoCabecera() const;
    int FilaEnY(int y) const;  // content y to row, 0 past the last
    void PintarCabecera(QPainter& p, int primeraCol, int ultimaCol) const;
    void Mover(int dCol, int dFila);
    void AsegurarVisible(int col, int fila);
    void IndexarClaves() const;

    QDate m_desde;
    int m_dias = 0;
    int m_k = 0;
    QList<double> m_anchosRotulos;
    QStringList m_titulos;
    double m_anchoHora = 1;
    double m_altoDefecto = 12;
    std::vector<Fila> m_filas;
    // The bars' texts one after another; a text a bar no longer holds stays
    // until the next Preparar empties the pool.
    std::vector<char16_t> m_textos;
    bool m_redibujar = true;
    int m_colActiva = 0, m_filaActiva = 0;
    QString m_ayuda;
    int m_colClave = 0;

    // Computed from the rest when something changed.
    mutable bool m_sucio = true;
    mutable std::vector<int> m_y;           // top of each row in the content, rows 1..n+1
    mutable std::vector<int> m_xRotulos;    // left of each leading column
    mutable QHash<QString, double> m_anchosTexto;  // labels measured in the grid's font
    mutable int m_anchoRotulos = 0;
    mutable int m_pxHora = 1;
    mutable bool m_claves = false;
    mutable QHash<QString, int> m_primeraFila;
    // The last block asked for, while no row or key changed (a fill asks for
    // one label bar after bar).
    mutable QString m_bloqueTexto;
    mutable int m_bloquePrimera = 0, m_bloqueUltima = 0;
    mutable bool m_bloqueVigente = false;
};
