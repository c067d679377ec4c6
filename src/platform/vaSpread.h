#pragma once
// The grid control of every list, seat map, calendar and diagram: data rows
// 1..MaxRows under the header row 0, data columns 1..MaxCols beside the
// row-header column 0. Cell properties are set on the cell or block that
// Col/Row (and Col2/Row2 with BlockMode) point at, or on a range taken with
// Celdas(); -1 for a column or a row stands for all of them (and for those
// added later). Column widths are in characters of the grid's font; width 0
// hides a column, which stays addressable. With ReDraw off, changes are
// gathered and shown together when it is switched on again or when the event
// loop next runs, so a grid always paints once it is shown.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "vaSpreadCampos.h"

class QPagedPaintDevice;
namespace Spread {
class Almacen;
}

// Cell types, numbered as the windows know them.
enum class TipoCelda : int {
    Fecha = 0, Edicion = 1, Decimal = 2, Entero = 3, TextoFijo = 5, Hora = 6, Boton = 7,
    Combo = 8, Imagen = 9, Casilla = 10, Moneda = 12
};

enum class ModoOperacion : int {
    Normal = 0, SoloLectura = 1, Fila = 2, SeleccionSimple = 3, SeleccionMultiple = 4,
    SeleccionExtendida = 5
};

// What the user may select as a block (SelectBlockOptions bits).
namespace OpcionBloque {
constexpr int Columnas = 1, Filas = 2, Bloques = 4, Todo = 8;
}

// What the user may resize with the mouse (UserResize bits).
namespace RedimensionUsuario {
constexpr int Columnas = 1, Filas = 2;
}

enum class AlineacionH : int { Izquierda = 0, Derecha = 1, Centro = 2 };
enum class AlineacionV : int { Arriba = 0, Abajo = 1, Centro = 2 };

// Sides for SetCellBorder; Contorno draws around the block as a whole.
namespace LadoBorde {
constexpr int Izquierdo = 1, Derecho = 2, Superior = 4, Inferior = 8, Contorno = 16;
}
enum class EstiloBorde : int { Ninguno = 0, Solido = 1, Guiones = 2, Puntos = 3 };

struct BordeCelda {
    QColor color;
    EstiloBorde estilo = EstiloBorde::Ninguno;
};

// Every property of a cell as it is shown.
struct EstiloCelda {
    TipoCelda tipo = TipoCelda::Edicion;
    bool bloqueada = false;
    QColor fondo;              // invalid: the grid's base colour
    QColor tinta;              // invalid: the grid's text colour
    QFont fuente;
    AlineacionH alineacionH = AlineacionH::Izquierda;
    AlineacionV alineacionV = AlineacionV::Centro;
    int decimales = 2;
    double minimo = -1e300, maximo = 1e300;
    QString textoBoton, textoCasilla, listaCombo;
    bool comboEditable = false; // a list cell that also takes a typed text
    bool casillaCentrada = false;
    int largoMaximo = 0;       // 0: no limit
    bool multiLinea = false;
    QPixmap imagen;
    bool imagenCentrada = false, imagenEstirada = false, imagenProporcion = false;
    BordeCelda bordes[4];      // left, top, right, bottom
};

struct ClaveOrden {
    int col = 1;
    bool ascendente = true;
};

// Setters shared by the grid (acting on its current cell or block) and by a
// range of cells. Each returns the object, so settings can be chained.
template <class D>
class PropiedadesCelda {
public:
    D& SetCellType(TipoCelda t) { return Poner(Spread::Campo::Tipo, std::uint64_t(t)); }
    D& SetLock(bool b) { return Poner(Spread::Campo::Bloqueo, b); }
    D& SetBackColor(const QColor& c) { return Poner(Spread::Campo::Fondo, c.rgba()); }
    D& SetForeColor(const QColor& c) { return Poner(Spread::Campo::Tinta, c.rgba()); }
    D& SetFontName(const QString& n) { return PonerTexto(Spread::Campo::FuenteNombre, n); }
    D& SetFontSize(double p) { return PonerReal(Spread::Campo::FuenteTamano, p); }
    D& SetFontBold(bool b) { return Poner(Spread::Campo::Negrita, b); }
    D& SetFontItalic(bool b) { return Poner(Spread::Campo::Cursiva, b); }
    D& SetFontUnderline(bool b) { return Poner(Spread::Campo::Subrayado, b); }
    D& SetTypeHAlign(AlineacionH a) { return Poner(Spread::Campo::AlineacionH, std::uint64_t(a)); }
    D& SetTypeVAlign(AlineacionV a) { return Poner(Spread::Campo::AlineacionV, std::uint64_t(a)); }
    D& SetTypeFloatDecimalPlaces(int n) { return Poner(Spread::Campo::Decimales, std::uint64_t(n)); }
    D& SetTypeFloatMin(double v) { return PonerReal(Spread::Campo::Minimo, v); }
    D& SetTypeFloatMax(double v) { return PonerReal(Spread::Campo::Maximo, v); }
    D& SetTypeButtonText(const QString& t) { return PonerTexto(Spread::Campo::TextoBoton, t); }
    D& SetTypeCheckCenter(bool b) { return Poner(Spread::Campo::CasillaCentrada, b); }
    D& SetTypeCheckText(const QString& t) { return PonerTexto(Spread::Campo::TextoCasilla, t); }
    D& SetTypeMaxEditLen(int n) { return Poner(Spread::Campo::LargoMaximo, std::uint64_t(n)); }
    D& SetTypeEditMultiLine(bool b) { return Poner(Spread::Campo::MultiLinea, b); }
    // Items of a combo cell, each after a TAB (a list "\tA\tB" begins with an empty item).
    D& SetTypeComboBoxList(const QString& t) { return PonerTexto(Spread::Campo::ListaCombo, t); }
    // A combo cell whose text may also be typed, not only chosen from its list.
    D& SetTypeComboBoxEditable(bool b) { return Poner(Spread::Campo::ComboEditable, b); }
    D& SetTypePictPicture(const QPixmap& p) { return Propio().AplicarImagen(p); }
    D& SetTypePictCenter(bool b) { return Poner(Spread::Campo::ImagenCentrada, b); }
    D& SetTypePictStretch(bool b) { return Poner(Spread::Campo::ImagenEstirada, b); }
    D& SetTypePictMaintainScale(bool b) { return Poner(Spread::Campo::ImagenProporcion, b); }
    // Borders on the given sides (LadoBorde bits) of every cell of the block;
    // Contorno only around the block's outer edge.
    D& SetCellBorder(int lados, const QColor& color, EstiloBorde estilo)
    {
        return Propio().AplicarBorde(lados, color, estilo);
    }

private:
    D& Propio() { return *static_cast<D*>(this); }
    D& Poner(Spread::Campo c, std::uint64_t v) { return Propio().AplicarCampo(c, v); }
    D& PonerReal(Spread::Campo c, double v)
    {
        std::uint64_t bits;
        static_assert(sizeof bits == sizeof v);
        std::memcpy(&bits, &v, sizeof v);
        return Poner(c, bits);
    }
    D& PonerTexto(Spread::Campo c, const QString& t) { return Propio().AplicarTexto(c, t); }
};

class vaSpread;

// A rectangle of cells (-1 for all columns or all rows).
class RangoSpread : public PropiedadesCelda<RangoSpread> {
public:
    RangoSpread(vaSpread* grilla, int col, int fila, int col2, int fila2);
    RangoSpread& SetText(const QString& texto);
    RangoSpread& Clear();   // texts only

private:
    friend class PropiedadesCelda<RangoSpread>;
    friend class vaSpread;
    RangoSpread& AplicarCampo(Spread::Campo c, std::uint64_t v);
    RangoSpread& AplicarTexto(Spread::Campo c, const QString& t);
    RangoSpread& AplicarImagen(const QPixmap& p);
    RangoSpread& AplicarBorde(int lados, const QColor& color, EstiloBorde estilo);
    vaSpread* m_grilla;
    int m_col, m_fila, m_col2, m_fila2;
};

class vaSpread : public QTableView, public PropiedadesCelda<vaSpread> {
    Q_OBJECT
public:
    explicit vaSpread(QWidget* padre = nullptr);
    ~vaSpread() override;

    // ---- size
    int MaxRows() const;
    void SetMaxRows(int filas);
    int MaxCols() const;
    void SetMaxCols(int columnas);
    void InsertRows(int fila, int cantidad);
    void DeleteRows(int fila, int cantidad);
    void InsertCols(int col, int cantidad);
    void DeleteCols(int col, int cantidad);
    // Exchanges columns col..col2, header row included, with as many from
    // colDestino: texts and settings; widths stay in place. Nothing when the
    // ranges overlap or do not fit.
    void SwapColRange(int col, int col2, int colDestino);

    // ---- the cell or block that properties address
    int Col() const;
    void SetCol(int col);
    int Row() const;
    void SetRow(int fila);
    int Col2() const;
    void SetCol2(int col);
    int Row2() const;
    void SetRow2(int fila);
    bool BlockMode() const;
    void SetBlockMode(bool activo);
    RangoSpread Actual();

    // ---- texts
    QString Text() const;                       // of the cell at Col, Row
    void SetText(const QString& texto);         // into the cell or block
    QString GetText(int col, int fila) const;
    void SetText(int col, int fila, const QString& texto);
    void ClearRange(int col, int fila, int col2, int fila2);
    // A loader's rows (vaSpreadLlenado.h).
    class Llenado;

    // ---- properties of cells
    RangoSpread Celdas(int col, int fila, int col2, int fila2) { return {this, col, fila, col2, fila2}; }
    RangoSpread Celda(int col, int fila) { return {this, col, fila, col, fila}; }
    EstiloCelda Efectivo(int col, int fila) const;
    // The cell type a column gives its rows (column or sheet setting).
    TipoCelda TipoDeColumna(int col) const;
    // The same, of the cell at Col, Row.
    TipoCelda CellType() const { return Efectivo(Col(), Row()).tipo; }
    bool Lock() const { return Efectivo(Col(), Row()).bloqueada; }
    QColor BackColor() const;
    QColor ForeColor() const;
    bool FontBold() const { return Efectivo(Col(), Row()).fuente.bold(); }
    int TypeFloatDecimalPlaces() const { return Efectivo(Col(), Row()).decimales; }
    QString TypeButtonText() const { return Efectivo(Col(), Row()).textoBoton; }

    // ---- columns and rows; widths in characters of the grid's font
    double ColWidth(int col) const;
    void SetColWidth(int col, double ancho);    // col -1: every column
    // A width kept as given, as a user's own: not widened to the header's
    // text (which is then cut) nor to the cells'.
    void FijarAnchoColumna(int col, double ancho);
    double RowHeight(int fila) const;           // in points
    void SetRowHeight(int fila, double alto);   // fila -1: every data row
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool oculta);
    bool RowHidden(int fila) const;
    void SetRowHidden(int fila, bool oculta);
    // Width the widest text of a column (header included) needs, in width units.
    double MaxTextColWidth(int col) const;
    // The width of the grid (frame, row headers and scroll bar included) that
    // shows every column without scrolling sideways: each at its set width
    // and its header, and with conTextos at what its texts need.
    int AnchoSinDesplazar(bool conTextos) const;
    // The pixels column col takes where the pane has room for it: its set
    // width, its header (when shown) and what its texts need; 0 hidden.
    int AnchoConTextos(int col) const;
    // The pixels of width the shown grid lacks to show every text whole: its
    // columns fitting its pane, what their texts need beyond its width;
    // scrolling sideways, what its widest column needs beyond its pane. 0
    // when it shows them all, or it is hidden. A load that leaves texts
    // lacking room asks the window for it (LugarDeTextos).
    int AnchoQueFalta() const;
    // The height of the grid (frame and column headers included) that shows
    // every row shown without scrolling.
    int AltoSinDesplazar() const;
    // Asks the window's layout for that width with the texts, at most that
    // share of the screen's work area: a list beside room that the rest of
    // the window can give shows its texts whole. Called again after each load.
    void PedirAnchoDeTextos(double parteDelArea);
    double AnchoTexto(const QString& texto, const QFont& fuente) const;
    int PixelesDeAncho(double ancho) const;
    double AnchoDePixeles(int pixeles) const;
    // Columns only unless set; a row the user resized keeps its new height.
    int UserResize() const;
    void SetUserResize(int opciones);
    void SetDisplayColHeaders(bool ver);
    void SetDisplayRowHeaders(bool ver);

    // ---- redraw
    bool ReDraw() const;
    void SetReDraw(bool redibujar);

    // ---- operation mode and selection
    ModoOperacion OperationMode() const;
    void SetOperationMode(ModoOperacion modo);
    int SelectBlockOptions() const;
    void SetSelectBlockOptions(int opciones);
    int SelModeSelCount() const;
    bool SelModeSelected() const { return FilaSeleccionada(Row()); }
    void SetSelModeSelected(bool seleccionada) { SetFilaSeleccionada(Row(), seleccionada); }
    bool FilaSeleccionada(int fila) const;
    void SetFilaSeleccionada(int fila, bool seleccionada);
    QList<int> FilasSeleccionadas() const;
    // The block the user selected (or the active cell when there is none).
    int SelBlockCol() const;
    int SelBlockRow() const;
    int SelBlockCol2() const;
    int SelBlockRow2() const;
    void SetSelection(int col, int fila, int col2, int fila2);
    // Whether a selected cell whose colour is its content (its text written
    // in its back colour, or a coloured cell with no text) keeps that colour,
    // the selection drawn as a frame around it; off, the selection's colour
    // covers it.
    bool ColoresAlSeleccionar() const;
    void SetColoresAlSeleccionar(bool conservar);

    // ---- active cell, scrolling, hit testing
    int ActiveCol() const;
    // The row the commands act on: the current one (1 while none was made
    // current), 0 when the grid has no rows or no row is chosen (Recargar).
    int ActiveRow() const;
    void SetActiveCell(int col, int fila);
    // Scrolls the cell into sight; the active cell and the selection stay.
    void MostrarCelda(int col, int fila);
    int TopRow() const;
    void SetTopRow(int fila);
    int LeftCol() const;
    void SetLeftCol(int col);
    // The cell under a point in the control's coordinates: row 0 and column 0
    // for the headers, -1 outside the cells. False when the point is on no cell.
    bool GetCellFromScreenCoord(int* col, int* fila, QPoint punto) const;
    QRect RectanguloCelda(int col, int fila) const;   // in the control's coordinates
    // Position and size in pixels of any cell, headers included (column 0,
    // row 0), in the control's coordinates; cells scrolled out of sight lie
    // outside the control, hidden ones have no size. False for no such cell.
    bool GetCellPos(int col, int fila, int* x, int* y, int* ancho, int* alto) const;
    // Brings the cell into sight: a frozen column (row) is in sight wherever
    // the grid is scrolled sideways (down), and another cell is not left
    // under the frozen ones.
    void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;
    using QTableView::edit;

    // ---- the chosen record over a reload
    // The columns whose texts, together, name a row's record (the window's key).
    void SetColumnasClave(const QList<int>& columnas);
    QList<int> ColumnasClave() const;
    // A row's key: the trimmed texts of its key columns; empty for no row.
    QStringList ClaveDeFila(int fila) const;
    // The first shown row that holds the key; 0 when none does.
    int FilaDeClave(const QStringList& clave) const;
    // Runs recargar (which reads the rows again) keeping the record chosen
    // before it by its key: the row that holds it now becomes the active
    // row, in the column that was active (the first shown one when that is
    // hidden), drawn selected and in sight, the list scrolled as it was.
    // Where rows are marked (SeleccionMultiple, SeleccionExtendida) the
    // marks follow their records instead, the active row among them or not.
    // When no shown row holds the record (or no row was chosen), no row is
    // chosen: ActiveRow answers 0 until the user clicks a row or moves to
    // one, or the program activates one. Answers whether the record is
    // still listed.
    bool Recargar(const std::function<void()>& recargar);
    // Whether a row is chosen; false after Recargar lost the record.
    bool HayFilaElegida() const;

    // ---- sorting (whole rows move, texts and settings)
    void Sort(int fila, int fila2, const QList<ClaveOrden>& claves);
    void OrdenarFilas(int col, bool ascendente) { Sort(1, MaxRows(), {{col, ascendente}}); }

    // ---- merged cells and frozen rows and columns
    void AddCellSpan(int col, int fila, int columnas, int filas);
    void RemoveCellSpan(int col, int fila);
    int ColsFrozen() const;
    void SetColsFrozen(int columnas);
    int RowsFrozen() const;
    void SetRowsFrozen(int filas);

    // ---- manual drag: Drag(1) starts dragging the whole control; the control
    // it is dropped on gets DragDrop with this control as source.
    void Drag(int accion);
    void SetDragIcon(const QPixmap& icono);

    // ---- printing; header and footer texts take /l /c /r (where the text
    // that follows goes), /p (page number), /n (new line), and the font of
    // what follows: /fn"Name", /fz"size", /fb1 /fb0 bold, /fi1 /fi0 italic,
    // /fu1 /fu0 underline.
    void SetPrintHeader(const QString& texto);
    void SetPrintFooter(const QString& texto);
    void SetPrintJobName(const QString& nombre);
    void SetPrintOrientationLandscape(bool apaisado);
    void SetPrintGrid(bool lineas);
    void SetPrintColHeaders(bool ver);
    void SetPrintRowHeaders(bool ver);
    // Margins of the page in twips (negative: the device's own).
    void SetPrintMarginLeft(int twips);
    void SetPrintMarginRight(int twips);
    void SetPrintMarginTop(int twips);
    void SetPrintMarginBottom(int twips);
    // The whole grid on one page, reduced when it does not fit.
    void SetPrintSmartPrint(bool unaPagina);
    // Prints the visible rows and columns; answers the number of pages.
    int Imprimir(QPagedPaintDevice& destino);
    bool PrintSheet();   // on the default printer

    // A KeyDown or KeyPress handler that used the key for itself (a search
    // that Escape cleared) keeps it from the window.
    void TeclaAtendida();

    // For the delegate and the print code.
    const Spread::Almacen& Almacen() const;
    QString TextoMostrado(int col, int fila, const EstiloCelda& estilo) const;
    bool Editable(int col, int fila) const;

Q_SIGNALS:
    void Click(int col, int fila);
    void DblClick(int col, int fila);
    void ButtonClicked(int col, int fila, int botonAbajo);
    void Change(int col, int fila);
    void LeaveCell(int col, int fila, int nuevaCol, int nuevaFila, bool* cancelar);
    void KeyDown(int* codigoTecla, int shift);
    void KeyPress(int* codigoAnsi);
    void KeyUp(int* codigoTecla, int shift);
    void TopLeftChange(int viejaCol, int viejaFila, int nuevaCol, int nuevaFila);
    // The user resized rows fila..fila2 (sent when the mouse is released).
    void RowHeightChange(int fila, int fila2);
    void MouseDown(int boton, int shift, int x, int y);
    void MouseUp(int boton, int shift, int x, int y);
    void MouseMove(int boton, int shift, int x, int y);
    void DragDrop(QWidget* origen, int x, int y);
    void DragOver(QWidget* origen, int x, int y, int estado);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString&) override {}
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    // A frozen cell is edited where its frozen pane shows it.
    bool edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) override;

private:
    friend class RangoSpread;
    friend class ModeloSpread;
    friend class DelegadoSpread;
    friend class PanelCongelado;
    friend class PropiedadesCelda<vaSpread>;
    vaSpread& AplicarCampo(Spread::Campo c, std::uint64_t v);
    vaSpread& AplicarTexto(Spread::Campo c, const QString& t);
    vaSpread& AplicarImagen(const QPixmap& p);
    vaSpread& AplicarBorde(int lados, const QColor& color, EstiloBorde estilo);

    // State and helpers, in vaSpreadPrivado.h.
    struct Privado;
    std::unique_ptr<Privado> d;
};
