/*
 * Draws one page of a MatrizTramos as a scrolling grid and edits it in place with a single amount
 * editor moved from cell to cell. Rows 0 and 1 and columns 0 to 2 are fixed headings; from row 2
 * and column 3 on, each stretch takes four lines and each combination three columns. DibujarTramos
 * must run before there is anything to measure, paint or click: it sets the grid's extent and
 * headings, and Medir turns them into pixel positions. Clicks and keys lead to the editing
 * methods, which write into the matrix, emit Modificada and repaint. The current cell, the edited
 * cell and m_click together decide where a confirmed amount goes and where the cursor ends.
 */
#include "GrillaMatrizTramos.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"

namespace {
namespace GrillaMatrizTramosInterno {

const QColor kBlanco(255, 255, 255);
const QColor kAzul(0, 0, 255);
const QColor kRojo(255, 0, 0);
const QColor kLinea(160, 160, 160);

// The line labels of column 2, from a block's first row.
const QString kRotulos[] = {QStringLiteral("Promo"), QStringLiteral("I/V"), QStringLiteral("V. Ab."),
                            QStringLiteral("Tarifa")};

// Packs a cell into one number, row in the high 32 bits and column in the low ones, so (6, 3) and
// (3, 6) differ. The unsigned cast keeps a negative column from spilling into the row's bits.
qint64 Clave(int fila, int col) { return (qint64(fila) << 32) | quint32(col); }

// The start of each of n sizes, and their total last.
void Prefijos(const std::vector<int>& tamanos, std::vector<int>& inicios)
{
    // The result has one entry more than the sizes: {20, 0, 30} gives {0, 20, 20, 50}. Callers
    // rely on that extra entry to read the end of the last row or column.
    inicios.assign(tamanos.size() + 1, 0);
    for (size_t i = 0; i < tamanos.size(); ++i)
        inicios[i + 1] = inicios[i] + tamanos[i];
}

// The index whose span holds the position; -1 outside.
int Buscar(const std::vector<int>& inicios, int desde, int hasta, int posicion)
{
    // Searches the spans from desde up to, but not including, hasta. With starts {0, 20, 20, 50},
    // position 19 is in span 0, position 20 in span 2, as span 1 has no size, and position 50 is
    // outside.
    if (desde >= hasta || posicion < inicios[size_t(desde)] || posicion >= inicios[size_t(hasta)])
        return -1;
    const auto it = std::upper_bound(inicios.begin() + desde, inicios.begin() + hasta + 1, posicion);
    int i = int(it - inicios.begin()) - 1;
    // Hidden spans (size 0) share their start with the next one.
    while (i < hasta && inicios[size_t(i + 1)] == inicios[size_t(i)])
        ++i;
    return i < hasta ? i : -1;
}

} // namespace GrillaMatrizTramosInterno
} // namespace

const QColor GrillaMatrizTramos::kFondoGrilla(220, 220, 220);
const QColor GrillaMatrizTramos::kMarcado(0, 255, 0);

// ---- the editor

EditorImporteTramo::EditorImporteTramo(QWidget* padre) : fpDoubleSingle(padre)
{
    setObjectName(QStringLiteral("fpImporte"));
    SetDecimales(2);
    setFrame(false);
    setAutoFillBackground(true);
}

Importe EditorImporteTramo::Monto() const { return Importe::LeerO(text()); }

void EditorImporteTramo::focusInEvent(QFocusEvent* e)
{
    // The text stays as it was opened: a first character typed on the grid goes on.
    QLineEdit::focusInEvent(e);
    emit Enfocado();
}

// Handles the keys that end an edit and leaves the rest to the base field. Enter and a plain "l"
// both confirm, as they both move on in the grid. If AceptarSalida refuses the text, nothing is
// emitted and the editor stays open.
void EditorImporteTramo::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (ctrl && e->key() == Qt::Key_L) {
        emit Borrar();
        return;
    }
    if (!ctrl && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->text() == QLatin1String("l"))) {
        if (AceptarSalida())
            emit Confirmar();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        emit Cancelar();
        return;
    }
    fpDoubleSingle::keyPressEvent(e);
}

// The editor covers its cell, so a left press on it would not reach the grid; Marcar passes it on
// as a toggle of the combination's mark.
void EditorImporteTramo::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Marcar();
    fpDoubleSingle::mousePressEvent(e);
}

void EditorImporteTramo::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Marcar();
    fpDoubleSingle::mouseDoubleClickEvent(e);
}

// The base handler is not called, so the line edit's own menu does not open and the grid's takes
// its place.
void EditorImporteTramo::contextMenuEvent(QContextMenuEvent* e) { emit Menu(e->globalPos()); }

// ---- the grid

GrillaMatrizTramos::GrillaMatrizTramos(QWidget* padre) : QAbstractScrollArea(padre)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette paleta = viewport()->palette();
    paleta.setColor(QPalette::Window, kFondoGrilla);
    viewport()->setPalette(paleta);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A child of the viewport, so the rectangles of RectanguloCelda can be used as its geometry
    // unchanged.
    m_editor = new EditorImporteTramo(viewport());
    m_editor->hide();
    m_editor->setText(QStringLiteral("0"));
    // The edited cell is recorded apart from the current one because a click moves the current
    // cell before the pending amount is stored.
    connect(m_editor, &EditorImporteTramo::Enfocado, this, [this] {
        m_filaEdicion = m_fila;
        m_colEdicion = m_col;
    });
    // The editor is emptied and hidden first, so the deleted amount cannot be taken for a pending
    // edit when the cursor moves on.
    connect(m_editor, &EditorImporteTramo::Borrar, this, [this] {
        m_editor->clear();
        m_editor->hide();
        BorrarValorCelda();
    });
    connect(m_editor, &EditorImporteTramo::Confirmar, this, [this] {
        // With m_click false, AsignarValorCelda goes on to the next cell after storing.
        m_click = false;
        AsignarValorCelda(m_fila, m_col);
    });
    connect(m_editor, &EditorImporteTramo::Cancelar, this, [this] {
        OcultarEditor();
        setFocus();
    });
    connect(m_editor, &EditorImporteTramo::Marcar, this, &GrillaMatrizTramos::MarcarCombinacion);
    connect(m_editor, &EditorImporteTramo::Menu, this, &GrillaMatrizTramos::MenuPedido);
}

GrillaMatrizTramos::~GrillaMatrizTramos() = default;

// There are 1440 twips to an inch, so 300 twips are 20 pixels at 96 dpi. The result is at least 1,
// so a small measure does not vanish.
int GrillaMatrizTramos::Px(int twips) const { return qMax(1, qRound(twips * logicalDpiX() / 1440.0)); }

// Returns a reference, so the no-matrix case needs an empty cell that outlives the call.
const CeldaTramo& GrillaMatrizTramos::CeldaMatriz(int fila, int col) const
{
    static const CeldaTramo vacia;
    return m_matriz ? m_matriz->Celda(fila, col, m_pagina) : vacia;
}

// Splits a cell into its block's first row and column and its offset inside. Row 7, column 10 is
// in the block at row 6, column 9, with linea 1 and k 1. Headings, cells outside the extent and
// blocks not drawable on this page give the default block, which callers recognise by a negative
// r.
GrillaMatrizTramos::Bloque GrillaMatrizTramos::BloqueDe(int fila, int col) const
{
    Bloque b;
    if (!m_matriz || fila < 2 || col < 3 || fila >= m_filas || col >= m_cols)
        return b;
    const int r = MatrizTramos::FilaBloque(fila);
    const int c = MatrizTramos::ColBloque(col);
    if (!m_matriz->Dibujable(r, c, m_pagina))
        return b;
    return {r, c, fila - r, col - c};
}

// True for the cells that take a typed amount: the first column of a block, on its first three
// lines, where the stretch exists. The fourth line holds the fare and is not edited.
bool GrillaMatrizTramos::EsCeldaValor(int fila, int col) const
{
    const Bloque b = BloqueDe(fila, col);
    return b.r >= 0 && b.k == 0 && b.linea < 3 && m_matriz->HayTramo(b.r, b.c, m_pagina);
}

// ---- sizes

int GrillaMatrizTramos::AltoLinea(int fila) const { return LineaVisible(fila) ? AltoTexto() : 0; }

int GrillaMatrizTramos::AltoTexto() const { return qMax(Px(300), fontMetrics().height() + 4); }

// The amount column is measured in bold because some values are drawn that way. The third column
// drops to width 0 while the I/V line is hidden.
int GrillaMatrizTramos::AnchoDatos(int col) const
{
    const QFontMetrics fm(font());
    switch ((col - 3) % 3) {
    case 0: {
        QFont negrita = font();
        negrita.setBold(true);
        return qMax(Px(360), QFontMetrics(negrita).horizontalAdvance(QStringLiteral("-9,999,999.00")) + 10);
    }
    case 1: return qMax(Px(200), fm.horizontalAdvance(QStringLiteral("%")) + 6);
    default: return m_ver[int(Vista::IdaVuelta)] ? qMax(Px(200), fm.horizontalAdvance(QStringLiteral("V")) + 6) : 0;
    }
}

// Recomputes all heights and widths from scratch, so m_filas, m_cols, m_bloqueUsado and the stop
// texts must be set before it is called. Hidden lines and unused blocks keep their index with size
// 0, which leaves the row and column arithmetic unchanged.
void GrillaMatrizTramos::Medir()
{
    namespace I = GrillaMatrizTramosInterno;
    m_alto.assign(size_t(m_filas), 0);
    m_ancho.assign(size_t(m_cols), 0);
    const int alto = AltoTexto();
    for (int f = 0; f < m_filas; ++f)
        m_alto[size_t(f)] = LineaVisible(f) ? alto : 0;
    if (m_cols > 0) {
        QFont negrita = font();
        negrita.setBold(true);
        const QFontMetrics fm(font());
        const QFontMetrics fmNegrita(negrita);
        int parada[2] = {qMax(Px(2000), fmNegrita.horizontalAdvance(QStringLiteral("Parada \"A\"")) + 10), 0};
        parada[1] = parada[0];
        // A stop heads many stretches: each text is measured once.
        QHash<QString, int> medidas;
        for (int r = 2; r + 3 < m_filas; r += 4)
            for (int k = 0; k < 2; ++k) {
                const QString texto = AspectoCelda(r, k).texto;
                auto it = medidas.constFind(texto);
                if (it == medidas.constEnd())
                    it = medidas.insert(texto, fm.horizontalAdvance(texto));
                parada[k] = qMax(parada[k], *it + 10);
            }
        // A very long stop name stops widening its column here; the painting then cuts it with an
        // ellipsis.
        const int tope = Px(5200);
        m_ancho[0] = qMin(parada[0], tope);
        if (m_cols > 1)
            m_ancho[1] = qMin(parada[1], tope);
        if (m_cols > 2)
            m_ancho[2] = fmNegrita.horizontalAdvance(I::kRotulos[2]) + 12;
    }
    // The three columns of a combination are as wide in every block.
    const int porColumna[3] = {AnchoDatos(3), AnchoDatos(4), AnchoDatos(5)};
    // Column 7 belongs to block (7 - 3) / 3 = 1. A block with no drawable stretch on this page
    // gets width 0 in all three of its columns.
    for (int c = 3; c < m_cols; ++c)
        m_ancho[size_t(c)] = size_t((c - 3) / 3) < m_bloqueUsado.size() && m_bloqueUsado[size_t((c - 3) / 3)]
                                 ? porColumna[(c - 3) % 3]
                                 : 0;
    Acumular();
}

// Must follow any change in m_alto or m_ancho, since painting, hit tests and scrolling read the
// accumulated positions and not the sizes.
void GrillaMatrizTramos::Acumular()
{
    GrillaMatrizTramosInterno::Prefijos(m_alto, m_y);
    GrillaMatrizTramosInterno::Prefijos(m_ancho, m_x);
    AjustarBarras();
}

void GrillaMatrizTramos::AjustarBarras()
{
    const int anchoDatos = m_x.empty() ? 0 : m_x.back() - AnchoFijo();
    const int altoDatos = m_y.empty() ? 0 : m_y.back() - AltoFijo();
    const int anchoVista = qMax(0, viewport()->width() - AnchoFijo());
    const int altoVista = qMax(0, viewport()->height() - AltoFijo());
    // The range is what does not fit: 900 pixels of data in a 600-pixel view scroll from 0 to 300,
    // and data that fits gives 0 to 0.
    horizontalScrollBar()->setRange(0, qMax(0, anchoDatos - anchoVista));
    horizontalScrollBar()->setPageStep(qMax(1, anchoVista));
    horizontalScrollBar()->setSingleStep(qMax(1, Px(600)));
    verticalScrollBar()->setRange(0, qMax(0, altoDatos - altoVista));
    verticalScrollBar()->setPageStep(qMax(1, altoVista));
    verticalScrollBar()->setSingleStep(qMax(1, Px(300)));
}

int GrillaMatrizTramos::AltoFila(int fila) const
{
    return fila >= 0 && fila < m_filas ? m_alto[size_t(fila)] : 0;
}

int GrillaMatrizTramos::AnchoColumna(int col) const
{
    return col >= 0 && col < m_cols ? m_ancho[size_t(col)] : 0;
}

// Viewport coordinates: fixed rows and columns ignore the scroll bars, the others move with them.
// A cell outside the extent gives an empty rectangle, which callers use as the sign to do nothing.
QRect GrillaMatrizTramos::RectanguloCelda(int fila, int col) const
{
    if (fila < 0 || col < 0 || fila >= m_filas || col >= m_cols)
        return QRect();
    const int x = col < 3 ? m_x[size_t(col)] : m_x[size_t(col)] - horizontalScrollBar()->value();
    const int y = fila < 2 ? m_y[size_t(fila)] : m_y[size_t(fila)] - verticalScrollBar()->value();
    return QRect(x, y, m_ancho[size_t(col)], m_alto[size_t(fila)]);
}

// The fixed bands are tested first, because scrolled cells can lie underneath them at the same
// point. Only the scrolling part adds the scroll position. The outputs are written only when a
// cell is found.
bool GrillaMatrizTramos::CeldaEn(const QPoint& punto, int* fila, int* col) const
{
    using GrillaMatrizTramosInterno::Buscar;
    if (m_filas == 0 || m_cols == 0)
        return false;
    const int fijaX = AnchoFijo(), fijaY = AltoFijo();
    const int c = punto.x() < fijaX ? Buscar(m_x, 0, qMin(3, m_cols), punto.x())
                                    : Buscar(m_x, qMin(3, m_cols), m_cols, punto.x() + horizontalScrollBar()->value());
    const int f = punto.y() < fijaY ? Buscar(m_y, 0, qMin(2, m_filas), punto.y())
                                    : Buscar(m_y, qMin(2, m_filas), m_filas, punto.y() + verticalScrollBar()->value());
    if (c < 0 || f < 0)
        return false;
    *fila = f;
    *col = c;
    return true;
}

// ---- drawing

void GrillaMatrizTramos::DibujarTramos(int pagina)
{
    m_editor->hide();
    m_pagina = pagina;
    m_filas = 0;
    m_cols = 0;
    m_borradas.clear();
    m_bloqueUsado.clear();
    m_combinaciones.clear();
    m_tramos.clear();
    if (m_matriz) {
        // Sized from the whole matrix, not from the page: a last column of 8 gives 8 / 3 = 2
        // blocks, starting at columns 3 and 6.
        const size_t bloques = size_t(qMax(0, m_matriz->MaxCol() / 3));
        m_bloqueUsado.assign(bloques, false);
        m_combinaciones.assign(bloques, {});
        m_tramos.assign(size_t(qMax(0, m_matriz->MaxFila() / 4 + 1)), {});
        for (int r = 2; r <= m_matriz->MaxFila(); r += 4)
            for (int c = 3; c <= m_matriz->MaxCol(); c += 3) {
                if (!m_matriz->Dibujable(r, c, pagina))
                    continue;
                // The extent ends at the last drawable block, so trailing blocks without data on
                // this page add no rows or columns.
                m_filas = qMax(m_filas, r + 4);
                m_cols = qMax(m_cols, c + 3);
                const CeldaTramo& celda = m_matriz->Celda(r, c, pagina);
                const size_t b = size_t((c - 3) / 3);
                // The heading of a combination comes from its first drawable stretch, and the
                // stops of a stretch from its first drawable combination.
                if (!m_bloqueUsado[b])
                    m_combinaciones[b] = {celda.Calidad.toUpper() + QStringLiteral(" - ") + celda.CalidadDesc,
                                          celda.FPago.toUpper()};
                m_bloqueUsado[b] = true;
                auto& paradas = m_tramos[size_t((r - 2) / 4)];
                if (paradas.first.isEmpty())
                    paradas = {celda.Origen.toUpper() + QStringLiteral(" - ") + celda.OrigenDesc,
                               celda.Destino.toUpper() + QStringLiteral(" - ") + celda.DestinoDesc};
            }
    }
    {
        const bool bloqueo = m_moviendo;
        // While m_moviendo is set, scrollContentsBy treats the movement as the grid's own and not
        // as the user scrolling away from an edit.
        m_moviendo = true;
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
        m_moviendo = bloqueo;
    }
    // After the headings are filled, because the stop columns are measured from their texts.
    Medir();
    m_fila = m_filaEdicion = 2;
    m_col = m_colEdicion = 3;
    viewport()->update();
    emit Dibujada(pagina);
}

// Empties what is drawn but leaves the matrix as it is; DibujarTramos can bring the page back.
void GrillaMatrizTramos::LimpiarTramos()
{
    OcultarEditor();
    m_filas = 0;
    m_cols = 0;
    m_bloqueUsado.clear();
    m_combinaciones.clear();
    m_tramos.clear();
    m_borradas.clear();
    Medir();
    viewport()->update();
}

// Shows or hides one of the lines in every stretch. The flag is kept even when the grid is empty,
// and a later Medir applies it.
void GrillaMatrizTramos::SetVer(Vista vista, bool ver)
{
    OcultarEditor();
    m_ver[int(vista)] = ver;
    if (m_filas < 4)
        return;
    for (int f = 2; f < m_filas; ++f)
        if ((f - 2) % 4 == int(vista))
            m_alto[size_t(f)] = AltoLinea(f);
    // The third column of each block, 5, 8, 11 and so on, goes with the I/V line, so its width
    // changes too. Unused blocks stay at 0.
    if (vista == Vista::IdaVuelta)
        for (int c = 5; c < m_cols; c += 3)
            if (m_bloqueUsado[size_t((c - 3) / 3)])
                m_ancho[size_t(c)] = AnchoDatos(c);
    Acumular();
    viewport()->update();
}

// Works out text, colours, font and alignment for one cell without drawing it. Painting, the width
// of the stop columns and the editor's background and opening text all come from here, so a change
// shows in all of them.
GrillaMatrizTramos::Aspecto GrillaMatrizTramos::AspectoCelda(int fila, int col) const
{
    namespace I = GrillaMatrizTramosInterno;
    Aspecto a;
    a.fondo = kFondoGrilla;
    a.tinta = QColor(Qt::black);
    const Qt::Alignment centro = Qt::AlignCenter;
    if (fila < 0 || col < 0 || fila >= m_filas || col >= m_cols)
        return a;
    if (fila < 2 || col < 3) {
        a.fondo = palette().color(QPalette::Button);
        a.tinta = palette().color(QPalette::ButtonText);
        a.alineacion = centro;
        if (fila < 2 && col < 2) {
            a.texto = fila == 0 ? QStringLiteral("Tramos") : col == 0 ? QStringLiteral("Parada \"A\"") : QStringLiteral("Parada \"B\"");
            a.negrita = true;
        } else if (fila < 2 && col == 2) {
            a.texto = QStringLiteral("Tipo");
            a.negrita = true;
        } else if (fila < 2) {
            const size_t bloque = size_t((col - 3) / 3);
            if (bloque < m_combinaciones.size())
                a.texto = fila == 0 ? m_combinaciones[bloque].first : m_combinaciones[bloque].second;
        } else {
            const int r = MatrizTramos::FilaBloque(fila);
            const size_t bloque = size_t((r - 2) / 4);
            // A stretch with no drawable combination has no stops, and its side cells stay blank.
            if (bloque >= m_tramos.size() || m_tramos[bloque].first.isEmpty())
                return a;
            if (col == 0)
                a.texto = m_tramos[bloque].first;
            else if (col == 1)
                a.texto = m_tramos[bloque].second;
            else {
                const int linea = fila - r;
                a.texto = I::kRotulos[linea];
                a.negrita = true;
                a.alineacion = Qt::AlignLeft | Qt::AlignVCenter;
                if (linea == 3)
                    a.tinta = I::kAzul;
            }
            if (col < 2)
                a.alineacion = centro;
        }
        return a;
    }
    const Bloque b = BloqueDe(fila, col);
    if (b.r < 0)
        return a;
    const CeldaTramo& celda = CeldaMatriz(fila, col);
    if (b.linea < 3 && b.k == 0) {
        const Importe valor = ValoresTramo::DeTexto(celda.Valor);
        a.texto = ValoresTramo::Mostrado(valor);
        a.tinta = ValoresTramo::Tinta(valor);
        a.negrita = ValoresTramo::Negrita(valor);
        a.fondo = m_matriz->Marcado(b.r, b.c, m_pagina) ? kMarcado : I::kBlanco;
        a.alineacion = Qt::AlignRight | Qt::AlignVCenter;
        // A deleted amount is stored as zero, so its red and bold come from this set and not from
        // the value. Typing a new amount removes the mark.
        if (m_borradas.contains(I::Clave(fila, col))) {
            a.tinta = I::kRojo;
            a.negrita = true;
        }
        return a;
    }
    if (b.linea < 3 && (b.k == 1 || (b.k == 2 && b.linea == 1))) {
        a.texto = celda.Valor;
        a.alineacion = centro;
        const QColor color = b.k == 1 ? TipoValorTramo::Color(celda.Valor) : SentidoIdaVuelta::Color(celda.Valor);
        if (color.isValid()) {
            a.fondo = color;
            a.tinta = I::kBlanco;
        }
        return a;
    }
    if (b.linea == 3 && b.k == 0) {
        a.texto = ValoresTramo::Mostrado(ValoresTramo::DeTexto(celda.Valor));
        a.alineacion = Qt::AlignRight | Qt::AlignVCenter;
        return a;
    }
    // The promotion flag is read from the first column of the fare line, although the "P" is drawn
    // in the third.
    if (b.linea == 3 && b.k == 2 && m_matriz->Celda(b.r + 3, b.c, m_pagina).TienePromo) {
        a.texto = QStringLiteral("P");
        a.tinta = I::kRojo;
        a.negrita = true;
        a.alineacion = centro;
    }
    return a;
}

// Paints the data first and then the top band, the side band and the corner, each clipped to its
// own area so that scrolled cells cannot run into the headings. Only rows and columns in view are
// visited.
void GrillaMatrizTramos::paintEvent(QPaintEvent* e)
{
    namespace I = GrillaMatrizTramosInterno;
    QPainter p(viewport());
    p.fillRect(e->rect(), kFondoGrilla);
    if (m_filas == 0 || m_cols == 0)
        return;
    const int fijaX = AnchoFijo(), fijaY = AltoFijo();
    const int dx = horizontalScrollBar()->value(), dy = verticalScrollBar()->value();
    const QRect vista = viewport()->rect();
    const QFont normal = font();
    QFont negrita = normal;
    negrita.setBold(true);

    const QFontMetrics medidas(normal, viewport()), medidasNegrita(negrita, viewport());
    // The clip and the font change only where a cell's differ from the last one's.
    std::optional<QRect> recorteActual;
    std::optional<bool> negritaActual;
    // Draws one cell, whole or merged, with its lines on the right and bottom edges.
    const auto pintar = [&](const QRect& rect, const Aspecto& a, const QRect& recorte) {
        if (rect.isEmpty())
            return;
        if (recorteActual != recorte) {
            p.setClipRect(recorte);
            recorteActual = recorte;
        }
        p.fillRect(rect, a.fondo);
        if (!a.texto.isEmpty()) {
            if (negritaActual != a.negrita) {
                p.setFont(a.negrita ? negrita : normal);
                negritaActual = a.negrita;
            }
            p.setPen(a.tinta);
            // The text is laid out in the visible part of the rectangle, so the name of a merged
            // stop stays readable while its stretch is partly scrolled away.
            const QRect texto = rect.intersected(recorte).adjusted(3, 0, -3, 0);
            const QFontMetrics& m = a.negrita ? medidasNegrita : medidas;
            p.drawText(texto, int(a.alineacion), m.elidedText(a.texto, Qt::ElideRight, texto.width()));
        }
        p.setPen(I::kLinea);
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
    };
    // The visible rows and columns of the scrolling part.
    int f0 = m_filas > 2 ? I::Buscar(m_y, 2, m_filas, fijaY + dy) : -1;
    int c0 = m_cols > 3 ? I::Buscar(m_x, 3, m_cols, fijaX + dx) : -1;
    // A failed search falls back to the first data row and column. The ends f1 and c1 are
    // exclusive and stop at the first position beyond the view.
    f0 = f0 < 0 ? 2 : f0;
    c0 = c0 < 0 ? 3 : c0;
    int f1 = f0;
    while (f1 < m_filas && m_y[size_t(f1)] - dy < vista.bottom() + 1)
        ++f1;
    int c1 = c0;
    while (c1 < m_cols && m_x[size_t(c1)] - dx < vista.right() + 1)
        ++c1;

    const QRect datos(fijaX, fijaY, qMax(0, vista.width() - fijaX), qMax(0, vista.height() - fijaY));
    for (int f = f0; f < f1; ++f) {
        if (m_alto[size_t(f)] == 0)
            continue;
        for (int c = c0; c < c1; ++c)
            if (m_ancho[size_t(c)] > 0)
                pintar(RectanguloCelda(f, c), AspectoCelda(f, c), datos);
    }
    // The header rows over the combinations, each merged over its columns.
    const QRect arriba(fijaX, 0, datos.width(), fijaY);
    // Starts from the block's first column even when that one is scrolled out: c0 = 8 gives 3 * (5
    // / 3) + 3 = 6. Otherwise the merged heading would begin in the middle.
    for (int c = 3 * ((c0 - 3) / 3) + 3; c < c1; c += 3) {
        const int ancho = m_x[size_t(qMin(c + 3, m_cols))] - m_x[size_t(c)];
        if (ancho == 0)
            continue;
        for (int f = 0; f < 2; ++f)
            pintar(QRect(m_x[size_t(c)] - dx, m_y[size_t(f)], ancho, m_alto[size_t(f)]), AspectoCelda(f, c), arriba);
    }
    // The stops of each stretch merged down its lines, and the line labels.
    const QRect izquierda(0, fijaY, fijaX, datos.height());
    // Goes back to the stretch's first row for the same reason: with row 8 on top, the merged
    // stops are drawn from row 6.
    for (int r = MatrizTramos::FilaBloque(f0); r >= 0 && r < f1; r += 4) {
        const int alto = m_y[size_t(qMin(r + 4, m_filas))] - m_y[size_t(r)];
        if (alto == 0)
            continue;
        for (int c = 0; c < 2; ++c)
            pintar(QRect(m_x[size_t(c)], m_y[size_t(r)] - dy, m_ancho[size_t(c)], alto), AspectoCelda(r, c), izquierda);
        for (int f = r; f < r + 4 && f < m_filas; ++f)
            pintar(RectanguloCelda(f, 2), AspectoCelda(f, 2), izquierda);
    }
    // The corner.
    const QRect esquina(0, 0, fijaX, fijaY);
    pintar(QRect(0, 0, m_x[size_t(qMin(2, m_cols))], m_alto[0]), AspectoCelda(0, 0), esquina);
    pintar(RectanguloCelda(1, 0), AspectoCelda(1, 0), esquina);
    pintar(RectanguloCelda(1, 1), AspectoCelda(1, 1), esquina);
    if (m_cols > 2)
        pintar(QRect(m_x[2], 0, m_ancho[2], fijaY), AspectoCelda(0, 2), esquina);
    // The current cell.
    const QRect actual = RectanguloCelda(m_fila, m_col);
    if (!actual.isEmpty() && m_fila >= 2 && m_col >= 3) {
        // The clip is set again because the last cell painted left the corner's in force, and the
        // frame must not cross into the headings.
        p.setClipRect(datos);
        p.setPen(QPen(hasFocus() ? QColor(Qt::black) : I::kLinea, 2));
        p.drawRect(actual.adjusted(1, 1, -1, -1));
    }
}

void GrillaMatrizTramos::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    AjustarBarras();
}

// The whole viewport is repainted instead of shifted, since the fixed bands must not move with the
// data.
void GrillaMatrizTramos::scrollContentsBy(int, int)
{
    viewport()->update();
    if (m_moviendo || m_soloLectura)
        return;
    // Scrolling drops a pending edit.
    if (m_editor->isVisible()) {
        m_editor->clear();
        m_editor->hide();
        setFocus();
    }
}

void GrillaMatrizTramos::Repintar(int fila, int col)
{
    const QRect r = RectanguloCelda(fila, col);
    // The two extra pixels on each side cover the thick frame of the current cell.
    if (!r.isEmpty())
        viewport()->update(r.adjusted(-2, -2, 2, 2));
}

// Scrolls by the least amount that brings the cell into view. A row from 80 to 100 in a view 60
// high, scrolled to 0, moves the bar to 40. Headings are ignored.
void GrillaMatrizTramos::HacerVisible(int fila, int col)
{
    // The old value is put back at the end instead of false, so a call made while the flag is
    // already set does not clear it early.
    const bool antes = m_moviendo;
    m_moviendo = true;
    if (fila >= 2 && fila < m_filas) {
        const int arriba = m_y[size_t(fila)] - AltoFijo();
        const int abajo = m_y[size_t(fila + 1)] - AltoFijo();
        const int alto = qMax(0, viewport()->height() - AltoFijo());
        QScrollBar* v = verticalScrollBar();
        if (arriba < v->value())
            v->setValue(arriba);
        else if (abajo > v->value() + alto)
            v->setValue(abajo - alto);
    }
    if (col >= 3 && col < m_cols) {
        const int izq = m_x[size_t(col)] - AnchoFijo();
        const int der = m_x[size_t(col + 1)] - AnchoFijo();
        const int ancho = qMax(0, viewport()->width() - AnchoFijo());
        QScrollBar* h = horizontalScrollBar();
        if (izq < h->value())
            h->setValue(izq);
        else if (der > h->value() + ancho)
            h->setValue(der - ancho);
    }
    m_moviendo = antes;
}

void GrillaMatrizTramos::SetCeldaActual(int fila, int col)
{
    if (fila == m_fila && col == m_col)
        return;
    // The old cell is repainted while m_fila and m_col still name it; the new one only after
    // scrolling, when its rectangle is final.
    Repintar(m_fila, m_col);
    m_fila = fila;
    m_col = col;
    HacerVisible(fila, col);
    Repintar(fila, col);
}

// ---- mouse and keys

void GrillaMatrizTramos::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    Repintar(m_fila, m_col);
}

void GrillaMatrizTramos::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    Repintar(m_fila, m_col);
}

void GrillaMatrizTramos::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    int fila = 0, col = 0;
    if (CeldaEn(e->position().toPoint(), &fila, &col))
        ClickEn(fila, col);
}

void GrillaMatrizTramos::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click is no more than its first click.
    e->accept();
}

// Moves the cursor to the cell under the pointer before asking for the menu, so the menu acts on
// that cell. An open editor is stored first, and a refused amount cancels the menu.
void GrillaMatrizTramos::contextMenuEvent(QContextMenuEvent* e)
{
    if (m_soloLectura || m_filas == 0)
        return;
    int fila = 0, col = 0;
    if (CeldaEn(e->pos(), &fila, &col) && fila >= 2 && col >= 3 && (fila != m_fila || col != m_col)) {
        if (EditorVisible()) {
            m_click = true;
            if (!AsignarValorCelda(m_filaEdicion, m_colEdicion))
                return;
        }
        SetCeldaActual(fila, col);
    }
    emit MenuPedido(e->globalPos());
}

void GrillaMatrizTramos::keyPressEvent(QKeyEvent* e)
{
    using namespace Plataforma;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // The arrows move the current cell, over hidden lines and columns.
    int df = 0, dc = 0;
    switch (e->key()) {
    case Qt::Key_Up: df = -1; break;
    case Qt::Key_Down: df = 1; break;
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    default: break;
    }
    // Steps over hidden lines and columns until a visible cell or the edge. At the edge the cursor
    // stays where it was, without wrapping.
    if ((df || dc) && m_filas > 2 && m_cols > 3) {
        int f = m_fila, c = m_col;
        do {
            f += df;
            c += dc;
        } while (f >= 2 && f < m_filas && c >= 3 && c < m_cols && Oculta(f, c));
        if (f >= 2 && f < m_filas && c >= 3 && c < m_cols)
            SetCeldaActual(f, c);
        return;
    }
    int caracter = 0;
    if (ctrl && e->key() == Qt::Key_L)
        caracter = 12;
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        caracter = Tecla::Enter;
    else if (!ctrl)
        caracter = CodigoAnsiVb(e->text());
    // Keys without a character, Escape, Tab and the Ctrl combinations other than Ctrl+L are left
    // to the base class.
    if (caracter == 0 || caracter == Tecla::Escape || caracter == Tecla::Tab) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    Tecla(caracter);
}

// The clicked cell becomes current first, and only then is a pending amount stored in the cell it
// was typed for. If that amount is refused, the cursor returns to the edited cell. A read-only
// grid just reports the choice.
void GrillaMatrizTramos::ClickEn(int fila, int col)
{
    if (fila < 2 || col < 3 || fila >= m_filas || col >= m_cols)
        return;
    SetCeldaActual(fila, col);
    if (m_soloLectura) {
        emit TramoElegido(fila, col);
        return;
    }
    m_click = true;
    if (!ConfirmarPendiente()) {
        SetCeldaActual(m_filaEdicion, m_colEdicion);
        return;
    }
    if (m_filas < 4) {
        m_editor->hide();
        return;
    }
    const CeldaTramo& celda = CeldaMatriz(fila, col);
    if (celda.Tipo == MatrizTramos::kTarifa || celda.Tipo == MatrizTramos::kNada) {
        m_editor->hide();
        return;
    }
    const int k = (col - 3) % 3;
    // An amount cannot be edited when the cell to its right has no origin, that is, when there is
    // no kind to check it against.
    if (k == 0 && CeldaMatriz(fila, col + 1).Origen.isEmpty()) {
        m_editor->hide();
        return;
    }
    // The column decides the action: the first opens the editor with the present value, the second
    // and third pass key 0 to step to the next kind or sense.
    if (k == 0)
        UbicarEditor(fila, col, QString());
    else if (k == 1)
        CambiarTipoValor(fila, col, 0);
    else
        CambiarSentido(fila, col, 0);
    emit TramoElegido(fila, col);
}

// Acts on a character typed on the grid itself. Clearing m_click makes a confirmed amount move the
// cursor onward instead of back.
void GrillaMatrizTramos::Tecla(int caracter)
{
    if (m_soloLectura)
        return;
    m_click = false;
    const int fila = m_fila, col = m_col;
    const QChar ch = caracter > 0 && caracter < 256 ? QChar(caracter) : QChar();
    switch (caracter) {
    case 12:
        if (EsCeldaValor(fila, col))
            BorrarValorCelda();
        return;
    case 13:
    case 'l':
        // SiguienteCelda takes the column first and the row second, the reverse of the other
        // methods.
        SiguienteCelda(col, fila);
        return;
    case '$':
    case '%':
    case 't':
    case 'T':
        // True for columns 4, 7, 10 and so on, the kind columns; the test for the sense below
        // picks 5, 8, 11. These letters do nothing elsewhere.
        if (col > 3 && (col - 1) % 3 == 0)
            CambiarTipoValor(fila, col, ch.toLower().unicode());
        return;
    case 'a':
    case 'i':
    case 'v':
    case 'A':
    case 'I':
    case 'V':
        if (col > 3 && (col - 2) % 3 == 0)
            CambiarSentido(fila, col, ch.toLower().unicode());
        return;
    default: break;
    }
    if (ch.isDigit() && ch.unicode() < 128) {
        const CeldaTramo& celda = CeldaMatriz(fila, col);
        if (celda.Tipo == MatrizTramos::kTarifa || celda.Tipo == MatrizTramos::kNada) {
            m_editor->hide();
            return;
        }
        if ((col - 3) % 3 == 0 && CeldaMatriz(fila, col + 1).Origen.isEmpty()) {
            ConfirmarPendiente();
            m_editor->hide();
            return;
        }
    }
    // The character that opens the editor is handed on as its first one typed. Character 183
    // counts as a decimal point.
    if ((ch.isDigit() && ch.unicode() < 128) || caracter == '-' || caracter == '.' || caracter == 183) {
        if (EsCeldaValor(fila, col))
            UbicarEditor(fila, col, caracter == 183 ? QStringLiteral(".") : QString(ch));
        return;
    }
    m_editor->hide();
}

// ---- editing

bool GrillaMatrizTramos::EditorVisible() const { return !m_editor->isHidden(); }

// An editor showing zero is not pending: clicking another cell then leaves the stored value
// untouched.
bool GrillaMatrizTramos::EdicionPendiente() const { return EditorVisible() && !m_editor->Monto().EsCero(); }

bool GrillaMatrizTramos::ConfirmarPendiente()
{
    return !EdicionPendiente() || AsignarValorCelda(m_filaEdicion, m_colEdicion);
}

// Unlike ConfirmarPendiente, this stores whatever an open editor holds, zero included, and into
// the current cell.
bool GrillaMatrizTramos::ConfirmarVisible()
{
    return !EditorVisible() || AsignarValorCelda(m_fila, m_col);
}

void GrillaMatrizTramos::OcultarEditor()
{
    m_editor->hide();
    m_editor->setText(QStringLiteral("0"));
}

// Opens the editor over a value cell, either with the typed character or, when caracter is empty,
// with the present value selected so that typing replaces it.
void GrillaMatrizTramos::UbicarEditor(int fila, int col, const QString& caracter)
{
    if (!EsCeldaValor(fila, col))
        return;
    // Done before the geometry is set, because it may scroll and so change the cell's rectangle.
    SetCeldaActual(fila, col);
    m_filaEdicion = fila;
    m_colEdicion = col;
    const Aspecto aspecto = AspectoCelda(fila, col);
    m_textoApertura = CeldaMatriz(fila, col).Valor.isEmpty() ? QString() : aspecto.texto;
    // The bounds of the kind beside the value, against the stretch's fare.
    const Bloque b = BloqueDe(fila, col);
    // When there are no bounds for this kind and fare, m_cotas keeps those of the previous edit.
    if (const auto cotas = ValoresTramo::DelEditor(CeldaMatriz(fila, col + 1).Valor, m_matriz->Tarifa(b.r, b.c, m_pagina)))
        m_cotas = *cotas;
    // The range is opened wide before the value goes in, so the limits of the cell edited before
    // cannot alter it. The real bounds follow right after; dividing by Escala turns the stored
    // whole number into an amount.
    m_editor->SetRango(-1e15, 1e15);
    m_editor->SetValue(m_textoApertura.isEmpty() ? QStringLiteral("0") : m_textoApertura);
    m_editor->SetRango(double(m_cotas.Minimo.Diezmilesimos()) / Importe::Escala,
                       double(m_cotas.Maximo.Diezmilesimos()) / Importe::Escala);
    m_editor->setGeometry(RectanguloCelda(fila, col));
    QPalette paleta = m_editor->palette();
    paleta.setColor(QPalette::Base, aspecto.fondo);
    paleta.setColor(QPalette::Text, QColor(Qt::black));
    m_editor->setPalette(paleta);
    m_editor->show();
    m_editor->raise();
    m_editor->setFocus(Qt::OtherFocusReason);
    // Filled once it has the focus: entering the field does not select what the key typed.
    if (caracter == QLatin1String(".")) {
        m_editor->SetValue(QStringLiteral("0"));
        m_editor->setText(QStringLiteral("0."));
    } else if (caracter == QLatin1String("-")) {
        m_editor->SetValue(QStringLiteral("0"));
        m_editor->setText(QStringLiteral("-"));
    } else if (!caracter.isEmpty()) {
        // The key that opened the editor is its first one typed.
        m_editor->SetValue(QStringLiteral("0"));
        m_editor->clear();
        m_editor->insert(caracter);
    } else {
        m_editor->setText(ValoresTramo::Guardado(ValoresTramo::DeTexto(m_textoApertura)));
        m_editor->selectAll();
    }
    if (!caracter.isEmpty())
        m_editor->setCursorPosition(int(m_editor->text().size()));
}

// Stores the editor's amount in the given cell. It returns false, with nothing changed, when the
// editor refuses its text. After storing, m_click decides the cursor: true returns it to where it
// was before the call, false takes it to the next cell.
bool GrillaMatrizTramos::AsignarValorCelda(int fila, int col)
{
    if (EditorVisible() && !m_editor->AceptarSalida())
        return false;
    const int filaAntes = m_fila, colAntes = m_col;
    SetCeldaActual(fila, col);
    if (EsCeldaValor(fila, col)) {
        m_matriz->FijarValor(fila, col, m_pagina, ValoresTramo::Guardado(m_editor->Monto()));
        Q_EMIT Modificada();
        // The cell has a typed amount again, so it loses the red mark of a deleted one.
        m_borradas.remove(GrillaMatrizTramosInterno::Clave(fila, col));
        Repintar(fila, col);
    }
    m_editor->hide();
    if (m_click) {
        SetCeldaActual(filaAntes, colAntes);
        setFocus();
    } else {
        SiguienteCelda(col, fila);
    }
    return true;
}

// Advances to the right, then to column 3 of the next row, and from the last row back to row 2.
// With 9 columns, leaving row 4, column 8 leads to row 6, column 3, because row 5 is a fare line.
void GrillaMatrizTramos::SiguienteCelda(int col, int fila)
{
    if (m_filas <= 2 || m_cols <= 3)
        return;
    const auto filaSiguiente = [this](int f) {
        f = f + 1 >= m_filas ? 2 : f + 1;
        // Fares are not typed into.
        if ((f - 2) % 4 == 3)
            f = f + 1 >= m_filas ? 2 : f + 1;
        return f;
    };
    int f = fila, c = col;
    // Limited to as many steps as there are cells, so the loop ends even if all of them are
    // hidden.
    for (int vuelta = 0; vuelta < m_filas * m_cols; ++vuelta) {
        if (c + 1 < m_cols) {
            ++c;
        } else {
            c = 3;
            f = filaSiguiente(f);
        }
        if (f >= 2 && !Oculta(f, c))
            break;
    }
    SetCeldaActual(f, c);
    m_editor->setGeometry(RectanguloCelda(f, c));
    setFocus();
}

// Changes the kind beside an amount. Key 0 takes the next kind in turn, '$' and '%' stand for
// themselves and 't' gives "T"; any other key changes nothing.
void GrillaMatrizTramos::CambiarTipoValor(int fila, int col, int tecla)
{
    const Bloque b = BloqueDe(fila, col);
    if (b.r < 0 || b.k != 1 || b.linea > 2 || !m_matriz->HayTramo(b.r, b.c, m_pagina))
        return;
    SetCeldaActual(fila, col);
    const QString actual = CeldaMatriz(fila, col).Valor;
    QString nueva;
    if (tecla == 0)
        nueva = TipoValorTramo::Siguiente(actual);
    else if (tecla == '$' || tecla == '%')
        nueva = QString(QChar(tecla));
    else if (tecla == 't')
        nueva = QStringLiteral("T");
    if (nueva.isEmpty())
        return;
    // The value checked: the one being typed over this cell's value, else the value's cell.
    const bool delEditor = EditorVisible() && m_filaEdicion == fila && m_colEdicion == col - 1;
    const Importe valor = delEditor ? m_editor->Monto() : ValoresTramo::DeTexto(CeldaMatriz(fila, col - 1).Valor);
    // An empty reason means the kind suits the amount and the fare. Otherwise the kind stays as it
    // was, and the cursor goes to the amount that has to change, unless the editor is already open
    // there.
    const QString motivo = ValoresTramo::VerificarTipo(nueva, valor, m_matriz->Tarifa(b.r, b.c, m_pagina));
    if (!motivo.isEmpty()) {
        Plataforma::MostrarMensaje(motivo);
        if (!delEditor)
            SetCeldaActual(fila, col - 1);
        return;
    }
    m_matriz->FijarValor(fila, col, m_pagina, nueva);
    Q_EMIT Modificada();
    SetCeldaActual(fila, col);
    Repintar(fila, col);
}

// Applies only to the third column of the I/V line. Key 0 takes the next sense in turn; the
// letters i, v and a are stored in upper case.
void GrillaMatrizTramos::CambiarSentido(int fila, int col, int tecla)
{
    const Bloque b = BloqueDe(fila, col);
    if (b.r < 0 || b.k != 2 || b.linea != 1 || !m_matriz->HayTramo(b.r, b.c, m_pagina))
        return;
    SetCeldaActual(fila, col);
    QString nueva;
    if (tecla == 0)
        nueva = SentidoIdaVuelta::Siguiente(CeldaMatriz(fila, col).Valor);
    else if (tecla == 'i' || tecla == 'v' || tecla == 'a')
        nueva = QString(QChar(tecla)).toUpper();
    if (nueva.isEmpty())
        return;
    m_matriz->FijarValor(fila, col, m_pagina, nueva);
    Q_EMIT Modificada();
    Repintar(fila, col);
}

void GrillaMatrizTramos::BorrarValorCelda()
{
    if (!EsCeldaValor(m_fila, m_col))
        return;
    // The deletion stores a zero amount in the usual saved form, not an empty text. The cell is
    // then marked so it shows in red, and the cursor moves on.
    m_matriz->FijarValor(m_fila, m_col, m_pagina, ValoresTramo::Guardado(Importe()));
    Q_EMIT Modificada();
    m_borradas.insert(GrillaMatrizTramosInterno::Clave(m_fila, m_col));
    Repintar(m_fila, m_col);
    SiguienteCelda(m_col, m_fila);
    setFocus();
}

// ---- marks and bulk values

bool GrillaMatrizTramos::PuedeMarcarCombinacion(bool* desmarca) const
{
    *desmarca = false;
    if (!EsCeldaValor(m_fila, m_col))
        return false;
    const Bloque b = BloqueDe(m_fila, m_col);
    // A marked combination can be unmarked whatever its amount; an unmarked one needs a current
    // amount other than zero to be marked.
    if (m_matriz->Marcado(b.r, b.c, m_pagina)) {
        *desmarca = true;
        return true;
    }
    return !ValoresTramo::DeTexto(CeldaMatriz(m_fila, m_col).Valor).EsCero();
}

void GrillaMatrizTramos::MarcarCombinacion()
{
    if (!EsCeldaValor(m_fila, m_col))
        return;
    const Bloque b = BloqueDe(m_fila, m_col);
    const bool marca = !m_matriz->Marcado(b.r, b.c, m_pagina)
                    && !ValoresTramo::DeTexto(CeldaMatriz(m_fila, m_col).Valor).EsCero();
    m_matriz->MarcarBloque(b.r, b.c, m_pagina, marca);
    Q_EMIT Modificada();
    // The open editor hides the cell's background, so it has to take the new colour itself.
    if (EditorVisible()) {
        QPalette paleta = m_editor->palette();
        paleta.setColor(QPalette::Base, marca ? kMarcado : GrillaMatrizTramosInterno::kBlanco);
        m_editor->setPalette(paleta);
    }
    // The mark belongs to the whole block, so its three amount lines change colour together.
    for (int f = b.r; f < b.r + 3; ++f)
        Repintar(f, b.c);
}

void GrillaMatrizTramos::MarcarTramos(bool marca, bool soloNuevos)
{
    if (m_filas < 4 || !m_matriz)
        return;
    // An open edit is stored before the marks change; if it is refused, nothing is marked.
    if (!ConfirmarVisible())
        return;
    m_matriz->Marcar(marca, soloNuevos);
    Q_EMIT Modificada();
    // The current cell ends on the last stretch of the page that was looked at.
    for (int c = 3; c < m_cols; c += 3)
        for (int r = 2; r < m_filas; r += 4)
            if (m_matriz->HayTramo(r, c, m_pagina) && (!soloNuevos || m_matriz->Celda(r, c, m_pagina).TramoNuevo)) {
                // Assigned directly, so the grid does not scroll at each match; the update after
                // the loop repaints the old and new cells.
                m_fila = r;
                m_col = c;
            }
    viewport()->update();
}

int GrillaMatrizTramos::AplicarValorTramos(MatrizTramos::Linea linea, Importe valor, const QString& tipo,
                                           const QString& sentido, bool soloSinValor)
{
    if (!m_matriz)
        return 0;
    const int escritas = m_matriz->Aplicar(linea, valor, tipo, sentido, soloSinValor);
    // Redraws from the matrix even when nothing was written, which drops an open edit and puts the
    // cursor back on the first cell. Modificada is emitted only when at least one value was
    // written.
    DibujarTramos(m_pagina);
    if (escritas > 0)
        Q_EMIT Modificada();
    return escritas;
}

#include "moc_GrillaMatrizTramos.cpp"
