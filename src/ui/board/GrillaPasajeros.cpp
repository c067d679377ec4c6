/*
 * Shows a grid of integer cells with coloured backgrounds on a QTableView whose two headers play
 * row 0 and column 0. Values and colours live in flat arrays, row after row; Modelo reads them for
 * the view, while Delegado and Encabezado paint straight from the grid. Changes of size go through
 * Modelo's begin and end calls; changes of content repaint through Cambio unless SetRedraw turned
 * drawing off. Sizes are kept in twips and turned into pixels for the headers. Mouse events are
 * caught in eventFilter and leave as signals in the grid's own coordinates.
 */
#include "GrillaPasajeros.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/Arrastre.h"

namespace {
namespace GrillaPasajerosInterno {

constexpr int kAltoPredeterminado = 240;    // twips, as the old grid's rows
// At 96 dots per inch these defaults come to 16 pixels of height and 64 of width.
constexpr int kAnchoPredeterminado = 960;
const QColor kLinea(0, 0, 0);
const QColor kFondoEncabezado(212, 208, 200);

// The header row and the seat column: equal neighbouring stop codes under
// one caption, the seat numbers centred.
class Encabezado : public QHeaderView {
public:
    Encabezado(Qt::Orientation orientacion, GrillaPasajeros* grilla) : QHeaderView(orientacion, grilla), m_grilla(grilla)
    {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        // PixelesDeTwips can give a single pixel; the style's own minimum would widen such a
        // narrow column.
        setMinimumSectionSize(1);
    }

    // The view asks for the header's depth on every change of the rows or
    // columns; the grid fixes it, so no section's text is measured for it.
    QSize sizeHint() const override
    {
        // Equal minimum and maximum mean setFixedWidth or setFixedHeight has run; until then the
        // base class measures as usual.
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
            return {minimumWidth(), length()};
        if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
            return {length(), minimumHeight()};
        return QHeaderView::sizeHint();
    }

protected:
    void paintSection(QPainter* p, const QRect& rect, int logico) const override
    {
        if (!rect.isValid())
            return;
        p->fillRect(rect, kFondoEncabezado);
        p->setPen(kLinea);
        QString texto;
        QRect area = rect;
        bool bordeFinal = true;
        if (orientation() == Qt::Horizontal) {
            // Header sections count from 0 and leave out the grid's row 0 and column 0, so section
            // 0 is grid column 1.
            const int col = logico + 1;
            texto = m_grilla->Texto(0, col);
            // The search to the left stops at column 1, so a stop never joins the caption of the
            // corner. Two neighbours "A" and "A" of 64 pixels each get the same 128-pixel text
            // area, one by stretching left and the other by stretching right, and only the second
            // draws its right line.
            const bool conIzquierda = !texto.isEmpty() && col > 1 && m_grilla->Texto(0, col - 1) == texto;
            const bool conDerecha = !texto.isEmpty() && col + 1 < m_grilla->Cols() && m_grilla->Texto(0, col + 1) == texto;
            if (conIzquierda)
                area.setLeft(rect.left() - sectionSize(logico - 1));
            if (conDerecha)
                area.setRight(rect.right() + sectionSize(logico + 1));
            bordeFinal = !conDerecha;
        } else {
            texto = m_grilla->Texto(logico + 1, 0);
        }
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
        if (bordeFinal)
            p->drawLine(rect.topRight(), rect.bottomRight());
        p->save();
        // Each joined section draws the whole caption centred in the shared area; the clip lets
        // through just its own part, and the parts meet as one text.
        p->setClipRect(rect);
        p->setFont(m_grilla->font());
        p->drawText(area, Qt::AlignCenter, texto);
        p->restore();
    }

private:
    GrillaPasajeros* m_grilla;
};

// A data cell: its colour, the grid lines (none between the cells of one
// item on a merging row), the mark's "X" and the current cell's heavy frame.
class Delegado : public QStyledItemDelegate {
public:
    explicit Delegado(GrillaPasajeros* grilla) : QStyledItemDelegate(grilla), m_grilla(grilla) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        // Model indexes leave out the header row and seat column, hence the 1 added to reach grid
        // coordinates.
        const int fila = indice.row() + 1;
        const int col = indice.column() + 1;
        const qint32 valor = m_grilla->Valor(fila, col);
        const QRect r = opcion.rect;
        p->fillRect(r, m_grilla->Fondo(fila, col));
        p->setPen(kLinea);
        p->drawLine(r.bottomLeft(), r.bottomRight());
        // Empty cells hold 0 and keep their lines even on a merging row. For values 7, 7, 0 only
        // the line between the two sevens is left out.
        const bool unida = valor > 0 && m_grilla->MergeRow(fila) && col + 1 < m_grilla->Cols()
                           && m_grilla->Valor(fila, col + 1) == valor;
        if (!unida)
            p->drawLine(r.topRight(), r.bottomRight());
        if (valor == GrillaPasajeros::kMarca) {
            p->setPen(Qt::white);
            p->drawText(r, Qt::AlignCenter, QStringLiteral("X"));
        }
        if (m_grilla->EsActual(fila, col) && m_grilla->hasFocus()) {
            QPen pen(kLinea);
            pen.setWidth(2);
            p->setPen(pen);
            // The rectangle is drawn one pixel inwards so that the two-pixel pen stays within the
            // cell and no neighbour paints over it.
            p->drawRect(r.adjusted(1, 1, -1, -1));
        }
    }

private:
    GrillaPasajeros* m_grilla;
};

} // namespace GrillaPasajerosInterno
} // namespace

// The rows and columns the view shows: the data cells; the header row and
// the seat column are the view's headers.
class GrillaPasajeros::Modelo : public QAbstractTableModel {
public:
    explicit Modelo(GrillaPasajeros* grilla) : QAbstractTableModel(grilla), m_grilla(grilla) {}

    // A grid of one row has only its header, so the model then reports none. A valid parent gets 0
    // because a table has no child rows.
    int rowCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : m_grilla->m_filas - 1; }
    int columnCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : m_grilla->m_columnas - 1; }
    QVariant data(const QModelIndex& indice, int rol) const override
    {
        // The view asks the model for the tip of the cell under the pointer; giving the grid's own
        // makes it appear over cells too.
        if (rol == Qt::ToolTipRole)
            return m_grilla->toolTip();
        if (rol == Qt::DisplayRole)
            return m_grilla->Texto(indice.row() + 1, indice.column() + 1);
        return {};
    }
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override
    {
        if (rol == Qt::ToolTipRole)
            return m_grilla->toolTip();
        if (rol == Qt::DisplayRole)
            return orientacion == Qt::Horizontal ? m_grilla->Texto(0, seccion + 1) : m_grilla->Texto(seccion + 1, 0);
        return {};
    }
    // Cells are enabled but neither selectable nor editable; the current cell is kept by the grid
    // itself, not by the view's selection.
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

    // Qt keeps the begin and end functions protected, so these wrappers open them to the grid.
    // Each Antes call must come before the arrays and counts change and its Despues call after, or
    // the view and headers would work with the wrong number of rows or columns.
    void AntesDeReiniciar() { beginResetModel(); }
    void DespuesDeReiniciar() { endResetModel(); }
    void AntesDeFilas(bool agrega, int desde, int hasta)
    {
        if (agrega)
            beginInsertRows({}, desde, hasta);
        else
            beginRemoveRows({}, desde, hasta);
    }
    void DespuesDeFilas(bool agrega)
    {
        if (agrega)
            endInsertRows();
        else
            endRemoveRows();
    }
    void AntesDeColumnas(bool agrega, int desde, int hasta)
    {
        if (agrega)
            beginInsertColumns({}, desde, hasta);
        else
            beginRemoveColumns({}, desde, hasta);
    }
    void DespuesDeColumnas(bool agrega)
    {
        if (agrega)
            endInsertColumns();
        else
            endRemoveColumns();
    }

private:
    GrillaPasajeros* m_grilla;
};

GrillaPasajeros::GrillaPasajeros(QWidget* padre) : QTableView(padre), m_modelo(new Modelo(this))
{
    using namespace GrillaPasajerosInterno;
    // Every array gets its entry for the header row or seat column before setModel, since the view
    // starts reading counts and texts from there on.
    m_valores = {0};
    m_fondos = {m_colorVacio.rgb()};
    m_encabezados = {QString()};
    m_butacas = {QString()};
    m_unir = {false};
    m_altos = {kAltoPredeterminado};
    m_anchos = {kAnchoPredeterminado};
    setHorizontalHeader(new Encabezado(Qt::Horizontal, this));
    setVerticalHeader(new Encabezado(Qt::Vertical, this));
    setModel(m_modelo);
    setItemDelegate(new Delegado(this));
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoScroll(false);
    // The cells and both headers have separate viewports that receive the mouse, so each needs the
    // filter. Tracking makes moves arrive with no button held.
    for (QWidget* w : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The corner where the headers meet is a button of the table view, outside the three viewports
    // above.
    if (auto* esquina = findChild<QAbstractButton*>())
        esquina->installEventFilter(this);
    AplicarTamanos();
    new Plataforma::ReceptorArrastre(this);
}

GrillaPasajeros::~GrillaPasajeros() = default;

// Starts the grid afresh: values, texts, seats, merging and current cell are dropped, while the
// header row's height and the seat column's width survive. Counts include row 0 and column 0 and
// are at least 1: 41 rows by 11 columns make 451 stored values, of which 40 by 10 are data cells.
void GrillaPasajeros::Reiniciar(int filas, int columnas, int altoTwips, int anchoTwips)
{
    filas = std::max(1, filas);
    columnas = std::max(1, columnas);
    m_modelo->AntesDeReiniciar();
    m_filas = filas;
    m_columnas = columnas;
    m_valores.fill(0, qsizetype(m_filas) * m_columnas);
    m_fondos.fill(m_colorVacio.rgb(), m_valores.size());
    m_encabezados.fill(QString(), m_columnas);
    m_butacas.fill(QString(), m_filas);
    m_columnasDeEncabezado.clear();
    OlvidarButacas();
    m_unir.fill(false, m_filas);
    // Read before the fills below, which overwrite entry 0 of both lists with the data size.
    const int altoEncabezado = m_altos.value(0, GrillaPasajerosInterno::kAltoPredeterminado);
    const int anchoButacas = m_anchos.value(0, GrillaPasajerosInterno::kAnchoPredeterminado);
    m_altos.fill(altoTwips, m_filas);
    m_anchos.fill(anchoTwips, m_columnas);
    m_altos[0] = altoEncabezado;
    m_anchos[0] = anchoButacas;
    m_filaActual = m_columnaActual = 0;
    // The headers make their sections of the default size as the reset ends:
    // every data row and column of one size, none resized one by one.
    verticalHeader()->setDefaultSectionSize(PixelesDeTwips(altoTwips));
    horizontalHeader()->setDefaultSectionSize(PixelesDeTwips(anchoTwips));
    m_modelo->DespuesDeReiniciar();
    horizontalHeader()->setFixedHeight(PixelesDeTwips(m_altos[0]));
    verticalHeader()->setFixedWidth(PixelesDeTwips(m_anchos[0]));
}

void GrillaPasajeros::SetRows(int filas)
{
    filas = std::max(1, filas);
    if (filas == m_filas)
        return;
    const bool agrega = filas > m_filas;
    // Model rows are one less than grid rows. Going from 5 to 8 announces rows 4 to 6 as inserted;
    // going from 8 to 5 announces the same 4 to 6 as removed.
    m_modelo->AntesDeFilas(agrega, agrega ? m_filas - 1 : filas - 1, agrega ? filas - 2 : m_filas - 2);
    const int antes = m_filas;
    m_filas = filas;
    // Rows lie one after another, so resizing at the end leaves the cells of the remaining rows in
    // place.
    m_valores.resize(qsizetype(m_filas) * m_columnas);
    m_fondos.resize(m_valores.size());
    m_butacas.resize(m_filas);
    OlvidarButacas();
    m_unir.resize(m_filas);
    m_altos.resize(m_filas);
    // When the grid shrinks, antes is past the new count and neither this loop nor the one after
    // the model's end call runs.
    for (int f = antes; f < m_filas; ++f) {
        m_altos[f] = GrillaPasajerosInterno::kAltoPredeterminado;
        m_unir[f] = false;
        for (int c = 0; c < m_columnas; ++c) {
            m_valores[Indice(f, c)] = 0;
            m_fondos[Indice(f, c)] = m_colorVacio.rgb();
        }
    }
    m_modelo->DespuesDeFilas(agrega);
    // The header has sections for the new rows only once the insertion has ended, so their heights
    // come after it.
    for (int f = antes; f < m_filas; ++f)
        verticalHeader()->resizeSection(f - 1, PixelesDeTwips(m_altos[f]));
    m_filaActual = std::min(m_filaActual, m_filas - 1);
}

void GrillaPasajeros::SetCols(int columnas)
{
    columnas = std::max(1, columnas);
    if (columnas == m_columnas)
        return;
    const bool agrega = columnas > m_columnas;
    m_modelo->AntesDeColumnas(agrega, agrega ? m_columnas - 1 : columnas - 1, agrega ? columnas - 2 : m_columnas - 2);
    // A new column count moves every cell after the first row, so the arrays are rebuilt rather
    // than resized. From 3 to 5 columns, the cell at row 2, column 1 goes from position 7 to 11.
    // The copy has to finish before m_columnas changes, because Indice finds the old positions.
    QVector<qint32> valores(qsizetype(m_filas) * columnas, 0);
    QVector<QRgb> fondos(valores.size(), m_colorVacio.rgb());
    for (int f = 0; f < m_filas; ++f)
        for (int c = 0; c < std::min(columnas, m_columnas); ++c) {
            valores[qsizetype(f) * columnas + c] = m_valores[Indice(f, c)];
            fondos[qsizetype(f) * columnas + c] = m_fondos[Indice(f, c)];
        }
    const int antes = m_columnas;
    m_columnas = columnas;
    m_valores = std::move(valores);
    m_fondos = std::move(fondos);
    m_encabezados.resize(m_columnas);
    m_columnasDeEncabezado.clear();
    m_anchos.resize(m_columnas);
    for (int c = antes; c < m_columnas; ++c)
        m_anchos[c] = GrillaPasajerosInterno::kAnchoPredeterminado;
    m_modelo->DespuesDeColumnas(agrega);
    for (int c = antes; c < m_columnas; ++c)
        horizontalHeader()->resizeSection(c - 1, PixelesDeTwips(m_anchos[c]));
    m_columnaActual = std::min(m_columnaActual, m_columnas - 1);
}

void GrillaPasajeros::AgregarFila(int altoTwips)
{
    // SetRows gives the new last row the default height, which the next call replaces.
    SetRows(m_filas + 1);
    SetAltoFila(m_filas - 1, altoTwips);
}

// Takes out one data row; the header row and rows the grid lacks are ignored. Rows below move up
// with their seat, merging, height and cells. The current row keeps its number, limited to the
// last row, so it may then stand on the row that moved up.
void GrillaPasajeros::QuitarFila(int fila)
{
    if (fila < 1 || fila >= m_filas)
        return;
    m_modelo->AntesDeFilas(false, fila - 1, fila - 1);
    // With 11 columns, row 3 takes positions 33 to 43, removed as one block from each array.
    const qsizetype desde = qsizetype(fila) * m_columnas;
    m_valores.remove(desde, m_columnas);
    m_fondos.remove(desde, m_columnas);
    m_butacas.remove(fila);
    OlvidarButacas();
    m_unir.remove(fila);
    m_altos.remove(fila);
    --m_filas;
    m_modelo->DespuesDeFilas(false);
    m_filaActual = std::min(m_filaActual, m_filas - 1);
}

// Row 0 is tested before column 0, so the corner shows the header text. The mark is turned into
// "X" before the test for positive values; 0 gives an empty text, as does a position outside the
// grid.
QString GrillaPasajeros::Texto(int fila, int col) const
{
    if (fila < 0 || fila >= m_filas || col < 0 || col >= m_columnas)
        return {};
    if (fila == 0)
        return m_encabezados[col];
    if (col == 0)
        return m_butacas[fila];
    const qint32 valor = m_valores[Indice(fila, col)];
    if (valor == kMarca)
        return QStringLiteral("X");
    return valor > 0 ? QString::number(valor) : QString();
}

void GrillaPasajeros::FijarEncabezado(int col, const QString& texto)
{
    if (col < 0 || col >= m_columnas)
        return;
    m_encabezados[col] = texto;
    // The lookup by caption was built from the old texts; empty, it is rebuilt at the next search.
    m_columnasDeEncabezado.clear();
    if (m_redibujar)
        horizontalHeader()->viewport()->update();
}

// Finds the first place of a text, ignoring case and blanks around it; 0 means not found, as entry
// 0 is never indexed. The index is filled on the first search after it was cleared. Walking from
// the end lets a lower position overwrite a higher one: with "A" at 1 and 3, " a " gives 1. A
// blank text never matches.
int GrillaPasajeros::PrimeraDe(QHash<QString, int>& indice, const QVector<QString>& textos, const QString& texto)
{
    const QString clave = texto.trimmed().toUpper();
    if (clave.isEmpty())
        return 0;
    if (indice.isEmpty())
        for (int i = int(textos.size()) - 1; i >= 1; --i)
            indice.insert(textos[i].trimmed().toUpper(), i);
    return indice.value(clave, 0);
}

int GrillaPasajeros::ColumnaDeEncabezado(const QString& texto) const
{
    return PrimeraDe(m_columnasDeEncabezado, m_encabezados, texto);
}

int GrillaPasajeros::FilaDeButaca(const QString& butaca) const { return PrimeraDe(m_filasDeButaca, m_butacas, butaca); }

int GrillaPasajeros::FilaDeNumero(int numero) const
{
    // Seats up to this number are kept by number; a text that reads as one
    // is its digits alone, blanks around aside, without a leading zero.
    constexpr int kMayor = 4096;
    if (m_filasDeNumero.isEmpty()) {
        // One entry for number 0 marks the index as built, so a grid without numbered seats is not
        // scanned again on each call.
        m_filasDeNumero.fill(0, 1);
        // Going from the last row up leaves the first row for a repeated seat number.
        for (int f = m_filas - 1; f >= 1; --f) {
            const QStringView texto = QStringView(m_butacas[f]).trimmed();
            if (texto.isEmpty() || texto.size() > 4 || texto.front() == QLatin1Char('0'))
                continue;
            int n = 0;
            // Once a character is no digit, n turns to -1 and stays there: "12" gives 1 and then
            // 12, "1A" gives 1 and then -1 and is skipped.
            for (QChar c : texto)
                n = c >= QLatin1Char('0') && c <= QLatin1Char('9') && n >= 0 ? 10 * n + (c.unicode() - '0') : -1;
            if (n <= 0 || n > kMayor)
                continue;
            if (n >= m_filasDeNumero.size())
                m_filasDeNumero.resize(n + 1, 0);
            m_filasDeNumero[n] = f;
        }
    }
    // Numbers outside the table's range are still looked for, by their text among the seats.
    if (numero < 1 || numero > kMayor)
        return FilaDeButaca(QString::number(numero));
    return numero < m_filasDeNumero.size() ? m_filasDeNumero[numero] : 0;
}

// Both seat indexes derive from m_butacas and the row order, so whatever changes either must call
// this, or searches would return old rows.
void GrillaPasajeros::OlvidarButacas()
{
    m_filasDeButaca.clear();
    m_filasDeNumero.clear();
}

void GrillaPasajeros::FijarButaca(int fila, const QString& texto)
{
    if (fila < 0 || fila >= m_filas)
        return;
    m_butacas[fila] = texto;
    OlvidarButacas();
    if (m_redibujar)
        verticalHeader()->viewport()->update();
}

// Anything outside the data cells reads as 0, the empty value, so callers may look at a position
// without checking it first.
qint32 GrillaPasajeros::Valor(int fila, int col) const
{
    if (fila < 1 || fila >= m_filas || col < 1 || col >= m_columnas)
        return 0;
    return m_valores[Indice(fila, col)];
}

int GrillaPasajeros::Ocupadas(int fila) const
{
    if (fila < 1 || fila >= m_filas)
        return 0;
    // Counts the cells that are not 0, the marked ones included: 10 data cells with 6 zeros give
    // 4. Column 0 is skipped.
    const qint32* valores = m_valores.constData() + Indice(fila, 1);
    return int(m_columnas - 1 - std::count(valores, valores + m_columnas - 1, 0));
}

QColor GrillaPasajeros::Fondo(int fila, int col) const
{
    if (fila < 1 || fila >= m_filas || col < 1 || col >= m_columnas)
        return m_colorVacio;
    return QColor::fromRgb(m_fondos[Indice(fila, col)]);
}

// Fills a stretch of one row with a value and colour. The stretch is cut to the data columns: 0 to
// 99 in a grid of 11 columns fills 1 to 10, and one that ends before it starts changes nothing.
void GrillaPasajeros::Pintar(int fila, int col1, int col2, qint32 valor, const QColor& fondo)
{
    if (fila < 1 || fila >= m_filas)
        return;
    col1 = std::max(col1, 1);
    col2 = std::min(col2, m_columnas - 1);
    if (col1 <= col2) {
        const qsizetype desde = Indice(fila, col1), cuantas = col2 - col1 + 1;
        std::fill_n(m_valores.data() + desde, cuantas, valor);
        std::fill_n(m_fondos.data() + desde, cuantas, fondo.rgb());
    }
    Cambio(fila, col1, col2);
}

void GrillaPasajeros::Vaciar(int fila, int col1, int col2) { Pintar(fila, col1, col2, 0, m_colorVacio); }

// Empties the cells only; captions, seats, sizes, merging and the current cell stay.
void GrillaPasajeros::VaciarTodo()
{
    std::fill(m_valores.begin(), m_valores.end(), 0);
    std::fill(m_fondos.begin(), m_fondos.end(), m_colorVacio.rgb());
    if (m_redibujar)
        viewport()->update();
}

void GrillaPasajeros::SetColorVacio(const QColor& color)
{
    // The palette is compared as well, so a first call with the colour already held still sets it
    // as the view's background. Filled or emptied cells keep the colour stored for them until they
    // are next painted or emptied.
    if (color == m_colorVacio && palette().color(QPalette::Base) == color)
        return;
    m_colorVacio = color;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, color);
    setPalette(paleta);
}

void GrillaPasajeros::SetMergeRow(int fila, bool unir)
{
    if (fila < 0 || fila >= m_filas || m_unir[fila] == unir)
        return;
    m_unir[fila] = unir;
    // Joining or parting changes the lines between cells, so the whole row is repainted.
    Cambio(fila, 1, m_columnas - 1);
}

bool GrillaPasajeros::MergeRow(int fila) const { return fila >= 0 && fila < m_filas && m_unir[fila]; }

int GrillaPasajeros::AltoFila(int fila) const { return fila >= 0 && fila < m_filas ? m_altos[fila] : 0; }

void GrillaPasajeros::SetAltoFila(int fila, int twips)
{
    if (fila < 0 || fila >= m_filas)
        return;
    m_altos[fila] = std::max(1, twips);
    // Row 0 is the horizontal header, whose height is its own; the others are sections of the
    // vertical header, numbered from 0.
    if (fila == 0)
        horizontalHeader()->setFixedHeight(PixelesDeTwips(m_altos[0]));
    else
        verticalHeader()->resizeSection(fila - 1, PixelesDeTwips(m_altos[fila]));
}

int GrillaPasajeros::AnchoColumna(int col) const { return col >= 0 && col < m_columnas ? m_anchos[col] : 0; }

void GrillaPasajeros::SetAnchoColumna(int col, int twips)
{
    if (col < 0 || col >= m_columnas)
        return;
    m_anchos[col] = std::max(1, twips);
    if (col == 0)
        verticalHeader()->setFixedWidth(PixelesDeTwips(m_anchos[0]));
    else
        horizontalHeader()->resizeSection(col - 1, PixelesDeTwips(m_anchos[col]));
}

// There are 1440 twips to an inch: at 96 dots, 240 twips give 240 * 96 / 1440 = 16 pixels. The
// minimum of 1 keeps a small size visible, so the way back is not exact: 5 twips become 1 pixel,
// which reads as 15 twips.
int GrillaPasajeros::PixelesDeTwips(int twips) const { return std::max(1, qRound(twips * logicalDpiX() / 1440.0)); }

int GrillaPasajeros::TwipsDePixeles(int pixeles) const { return qRound(pixeles * 1440.0 / logicalDpiX()); }

// Sets every section anew from the stored twips, which remain the reference while pixels are only
// derived from them.
void GrillaPasajeros::AplicarTamanos()
{
    horizontalHeader()->setFixedHeight(PixelesDeTwips(m_altos[0]));
    verticalHeader()->setFixedWidth(PixelesDeTwips(m_anchos[0]));
    for (int f = 1; f < m_filas; ++f)
        verticalHeader()->resizeSection(f - 1, PixelesDeTwips(m_altos[f]));
    for (int c = 1; c < m_columnas; ++c)
        horizontalHeader()->resizeSection(c - 1, PixelesDeTwips(m_anchos[c]));
}

void GrillaPasajeros::SetRow(int fila)
{
    // Row 0 is allowed and leaves no data cell current.
    fila = std::clamp(fila, 0, m_filas - 1);
    if (fila == m_filaActual)
        return;
    const int antes = m_filaActual;
    m_filaActual = fila;
    // Both the cell left and the cell entered are repainted, or the old heavy frame would stay on
    // screen.
    Cambio(antes, m_columnaActual, m_columnaActual);
    Cambio(fila, m_columnaActual, m_columnaActual);
}

void GrillaPasajeros::SetCol(int col)
{
    col = std::clamp(col, 0, m_columnas - 1);
    if (col == m_columnaActual)
        return;
    const int antes = m_columnaActual;
    m_columnaActual = col;
    Cambio(m_filaActual, antes, antes);
    Cambio(m_filaActual, col, col);
}

// With drawing off, Cambio returns at once, so a long fill costs no repaints; turning it on again
// repaints all the cells in one go.
void GrillaPasajeros::SetRedraw(bool redibujar)
{
    if (redibujar == m_redibujar)
        return;
    m_redibujar = redibujar;
    setUpdatesEnabled(redibujar);
    if (redibujar)
        viewport()->update();
}

void GrillaPasajeros::Refrescar()
{
    if (m_redibujar) {
        viewport()->repaint();
        return;
    }
    // A widget with updates disabled ignores repaint, so they are enabled for this one painting.
    // m_redibujar stays false and later changes remain undrawn.
    setUpdatesEnabled(true);
    viewport()->repaint();
    setUpdatesEnabled(false);
}

void GrillaPasajeros::Cambio(int fila, int col1, int col2)
{
    if (!m_redibujar || fila < 1 || col2 < col1 || col2 < 1)
        return;
    // Joins the rectangles of the first and last cell to cover the stretch between them; the 2
    // pixels more take in the lines and frame at its edges.
    const QRect desde = visualRect(m_modelo->index(fila - 1, std::max(col1, 1) - 1));
    const QRect hasta = visualRect(m_modelo->index(fila - 1, col2 - 1));
    viewport()->update(desde.united(hasta).adjusted(-2, -2, 2, 2));
}

// Turns a point of the grid into a row and column, the headers counting as row 0 and column 0.
// With data starting at y 16 and rows of 16 pixels, unscrolled, y 40 is 24 into the data, model
// row 1, so grid row 2. Past the last row or column it returns false and leaves the results
// untouched; either pointer may be null.
bool GrillaPasajeros::CeldaEn(QPoint punto, int* fila, int* col) const
{
    const QRect encabezado = horizontalHeader()->geometry();
    const QRect butacas = verticalHeader()->geometry();
    const QRect datos = viewport()->geometry();
    int f = -1, c = -1;
    if (punto.y() >= encabezado.top() && punto.y() <= encabezado.bottom())
        f = 0;
    else if (punto.y() >= datos.top() && punto.y() <= datos.bottom() && rowAt(punto.y() - datos.top()) >= 0)
        f = rowAt(punto.y() - datos.top()) + 1;
    if (punto.x() >= butacas.left() && punto.x() <= butacas.right())
        c = 0;
    else if (punto.x() >= datos.left() && punto.x() <= datos.right() && columnAt(punto.x() - datos.left()) >= 0)
        c = columnAt(punto.x() - datos.left()) + 1;
    if (f < 0 || c < 0)
        return false;
    if (fila)
        *fila = f;
    if (col)
        *col = c;
    return true;
}

// The reverse of CeldaEn, in the same coordinates. It expects a row and column the grid has, and
// for a cell scrolled away it gives a place outside the visible part.
QRect GrillaPasajeros::RectCelda(int fila, int col) const
{
    const QRect encabezado = horizontalHeader()->geometry();
    const QRect butacas = verticalHeader()->geometry();
    const QRect datos = viewport()->geometry();
    int x, ancho, y, alto;
    if (col == 0) {
        x = butacas.left();
        ancho = butacas.width();
    } else {
        x = datos.left() + columnViewportPosition(col - 1);
        ancho = columnWidth(col - 1);
    }
    if (fila == 0) {
        y = encabezado.top();
        alto = encabezado.height();
    } else {
        y = datos.top() + rowViewportPosition(fila - 1);
        alto = rowHeight(fila - 1);
    }
    return {x, y, ancho, alto};
}

void GrillaPasajeros::SetPuntero(Qt::CursorShape forma)
{
    m_puntero = forma;
    for (QWidget* w : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()})
        w->setCursor(forma);
}

bool GrillaPasajeros::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* raton = static_cast<QMouseEvent*>(evento);
        // The position comes relative to whichever child got the event; mapped to the grid, it can
        // go straight to CeldaEn.
        const QPoint punto = static_cast<QWidget*>(objeto)->mapTo(this, raton->position().toPoint());
        if (evento->type() == QEvent::MouseMove) {
            // A move has no button of its own, so the set of buttons held is sent instead.
            Q_EMIT MouseMove(raton->buttons(), punto);
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            Q_EMIT MouseUp(raton->button(), punto);
        } else {
            // The event is consumed below, so the view never takes the focus by itself; without
            // this the current cell's frame would not show after a click. A double click counts as
            // a press.
            setFocus(Qt::MouseFocusReason);
            Q_EMIT MouseDown(raton->button(), punto);
        }
        // Keeps the table and its headers from acting on the mouse as well.
        return true;
    }
    default:
        return QTableView::eventFilter(objeto, evento);
    }
}

void GrillaPasajeros::changeEvent(QEvent* evento)
{
    QTableView::changeEvent(evento);
    // The base class handles the new font first; the stored sizes are then set again over whatever
    // it changed in the headers.
    if (evento->type() == QEvent::FontChange)
        AplicarTamanos();
}

#include "moc_GrillaPasajeros.cpp"
