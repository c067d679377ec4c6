/*
 * Draws and runs a time grid: leading text columns, then 24 hour columns per day, with each row
 * keeping its bars as sorted spans that do not overlap instead of one record per cell. Preparar
 * sets the shape and drops the rows, SetMaxRows and InsertarFilas make new ones, and SetTexto and
 * PintarBloque fill them; columns and rows count from 1, and row 0 is the header. Edits to rows,
 * cells and sizes end in Cambio, which marks the pixel positions stale, and Recalcular rebuilds
 * them when they are next needed. Mouse positions go back to cells through CeldaEn, and the window
 * hears of them by signals.
 */
#include "GrillaDiagrama.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/TeclasVb.h"
#include "ui/NEEDED1.h"

namespace {
namespace GrillaDiagramaInterno {

constexpr int kMargen = 6;            // pixels around a leading cell's text
// Reaching this number empties the whole cache of widths; they are then measured again as they are
// needed.
constexpr qsizetype kTextosMedidos = 20000;  // labels kept measured at most
constexpr QRgb kBlanco = 0xFFFFFFFF;
const QColor kLineaCelda(210, 210, 210);
const QColor kLineaDia(0, 0, 0);
const QColor kLineaSeisHoras(64, 64, 64);

// An invalid colour stands for "not given" and takes the fallback, so PintarBloque without colours
// paints black on white.
QRgb Rgb(const QColor& c, QRgb siInvalido) { return c.isValid() ? c.rgb() : siInvalido; }

} // namespace GrillaDiagramaInterno
} // namespace

GrillaDiagrama::GrillaDiagrama(QWidget* padre) : QAbstractScrollArea(padre)
{
    // Tracking makes move events arrive with no button held, which the Sobre signal depends on.
    // The viewport's own background fill is off because paintEvent fills the area itself.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setMouseTracking(true);
}

GrillaDiagrama::~GrillaDiagrama() = default;

// ---- shape

void GrillaDiagrama::Preparar(const QDate& desde, int dias, const QList<double>& anchosRotulos, double anchoHora)
{
    // Bars hold offsets into m_textos, so the buffer may be emptied only together with the rows.
    // The titles, the key column and the default row height outlive this call.
    m_desde = desde;
    m_dias = std::max(0, dias);
    m_k = int(anchosRotulos.size());
    m_anchosRotulos = anchosRotulos;
    m_anchoHora = anchoHora;
    m_filas.clear();
    m_textos.clear();
    m_colActiva = m_filaActiva = 0;
    m_claves = false;
    m_bloqueVigente = false;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    Cambio(true);
}

void GrillaDiagrama::SetMaxRows(int filas)
{
    filas = std::max(0, filas);
    // The key index survives growth, because new rows have an empty key and the index leaves those
    // out. Shrinking can remove a row the index points to, so it has to be rebuilt.
    if (filas < MaxRows())
        m_claves = false;
    m_bloqueVigente = false;
    Fila vacia;
    vacia.rotulos.resize(std::size_t(m_k));
    m_filas.resize(std::size_t(filas), vacia);
    if (m_filaActiva > filas)
        m_filaActiva = filas;
    Cambio(true);
}

void GrillaDiagrama::InsertarFilas(int fila, int cantidad)
{
    // A row one past the last is accepted and appends.
    if (cantidad <= 0 || fila < 1 || fila > MaxRows() + 1)
        return;
    Fila vacia;
    vacia.rotulos.resize(std::size_t(m_k));
    m_filas.insert(m_filas.begin() + (fila - 1), std::size_t(cantidad), vacia);
    // The active cell stays on the row it was on, which has moved down by the inserted count. No
    // CambioCelda is emitted for this.
    if (m_filaActiva >= fila)
        m_filaActiva += cantidad;
    m_claves = false;
    m_bloqueVigente = false;
    Cambio(true);
}

void GrillaDiagrama::SetTitulos(const QStringList& titulos)
{
    m_titulos = titulos;
    Cambio(true);
}

// ---- cells

std::size_t GrillaDiagrama::PrimeraDesde(const Fila& f, int col)
{
    // Binary search for the first bar ending at or after the column, which works only while bars
    // are sorted and disjoint. With bars 5 to 8 and 12 to 20, column 8 gives index 0, column 9
    // gives 1 and column 21 gives 2, the end.
    return std::size_t(std::partition_point(f.barras.begin(), f.barras.end(), [col](const Barra& b) { return b.col2 < col; })
                       - f.barras.begin());
}

const GrillaDiagrama::Barra* GrillaDiagrama::BarraEn(const Fila& f, int col) const
{
    // The bar found may start after the column, which then lies in a gap; hence the second test on
    // col1.
    const std::size_t i = PrimeraDesde(f, col);
    if (i < f.barras.size() && f.barras[i].col1 <= col)
        return &f.barras[i];
    return nullptr;
}

QString GrillaDiagrama::Texto(int col, int fila) const
{
    if (!Valida(col, fila))
        return {};
    const Fila& f = m_filas[std::size_t(fila - 1)];
    // Rows always hold m_k label cells, as SetMaxRows and InsertarFilas size them, so a valid
    // column up to m_k needs no further check.
    if (col <= m_k)
        return f.rotulos[std::size_t(col - 1)].texto;
    const Barra* b = BarraEn(f, col);
    return b ? TextoBarra(*b).toString() : QString();
}

QColor GrillaDiagrama::Fondo(int col, int fila) const
{
    if (!Valida(col, fila))
        return QColor(Qt::white);
    const Fila& f = m_filas[std::size_t(fila - 1)];
    if (col <= m_k) {
        const CeldaRotulo& c = f.rotulos[std::size_t(col - 1)];
        // A stored 0 means that no colour was given. It cannot be mistaken for black, since
        // QColor::rgb sets the alpha byte and gives black as 0xFF000000.
        return c.colores && c.fondo ? QColor(c.fondo) : QColor(Qt::white);
    }
    const Barra* b = BarraEn(f, col);
    return QColor(b ? b->fondo : f.libre);
}

QColor GrillaDiagrama::Tinta(int col, int fila) const
{
    if (!Valida(col, fila))
        return QColor(Qt::black);
    const Fila& f = m_filas[std::size_t(fila - 1)];
    if (col <= m_k) {
        const CeldaRotulo& c = f.rotulos[std::size_t(col - 1)];
        return c.colores && c.tinta ? QColor(c.tinta) : QColor(Qt::black);
    }
    const Barra* b = BarraEn(f, col);
    return b ? QColor(b->tinta) : QColor(Qt::black);
}

void GrillaDiagrama::SetTexto(int col, int fila, const QString& texto)
{
    // Only the label cells can be written here; the text of an hour cell belongs to its bar and
    // comes in through PintarBloque.
    if (!Valida(col, fila) || col > m_k)
        return;
    QString& actual = m_filas[std::size_t(fila - 1)].rotulos[std::size_t(col - 1)].texto;
    if (actual == texto)
        return;
    if (col == m_colClave)
        m_bloqueVigente = false;
    // Filling an empty key cell updates the index in place, keeping the lowest row of each key, so
    // a fill that adds rows one by one does not rebuild it each time. Replacing or clearing a key
    // drops the index, because finding the next row with the old key would need a search.
    if (col == m_colClave && m_claves) {
        if (!actual.isEmpty())
            m_claves = false;
        else {
            auto it = m_primeraFila.find(texto);
            if (it == m_primeraFila.end())
                m_primeraFila.insert(texto, fila);
            else if (fila < it.value())
                it.value() = fila;
        }
    }
    actual = texto;
    Cambio(true);
}

void GrillaDiagrama::SetColoresRotulo(int col, int fila, const QColor& fondo, const QColor& tinta)
{
    if (!Valida(col, fila) || col > m_k)
        return;
    CeldaRotulo& c = m_filas[std::size_t(fila - 1)].rotulos[std::size_t(col - 1)];
    c.colores = fondo.isValid() || tinta.isValid();
    c.fondo = fondo.isValid() ? fondo.rgb() : 0;
    c.tinta = tinta.isValid() ? tinta.rgb() : 0;
    Cambio(false);
}

// Takes the columns col1 to col2 out of the row's bars, cutting those that reach past either edge.
// Clearing 13 to 15 from a bar 10 to 20 leaves 10 to 12 and 16 to 20, and both pieces keep the
// same text.
void GrillaDiagrama::Vaciar(Fila& f, int col1, int col2)
{
    std::size_t i = PrimeraDesde(f, col1);
    while (i < f.barras.size() && f.barras[i].col1 <= col2) {
        Barra& b = f.barras[i];
        if (b.col1 < col1 && b.col2 > col2) {
            // The new run falls inside: the bar goes on after it.
            Barra resto = b;
            resto.col1 = col2 + 1;
            b.col2 = col1 - 1;
            f.barras.insert(f.barras.begin() + std::ptrdiff_t(i) + 1, resto);
            return;
        }
        // Only the first bar met can start before col1, and only the last can end after col2, so
        // the latter ends the loop. After an erase the index stays, as the next bar has moved into
        // its place.
        if (b.col1 < col1) {
            b.col2 = col1 - 1;
            ++i;
        } else if (b.col2 > col2) {
            b.col1 = col2 + 1;
            return;
        } else {
            f.barras.erase(f.barras.begin() + std::ptrdiff_t(i));
        }
    }
}

void GrillaDiagrama::PintarBloque(int fila, int col1, int col2, const QColor& fondo, const QColor& tinta,
                                  QStringView texto)
{
    using namespace GrillaDiagramaInterno;
    if (fila < 1 || fila > MaxRows())
        return;
    // The block is cut to the hour columns, so a bar can never cover a label cell; one wholly
    // outside them adds neither a bar nor text.
    col1 = std::max(col1, m_k + 1);
    col2 = std::min(col2, MaxCols());
    if (col2 < col1)
        return;
    Fila& f = m_filas[std::size_t(fila - 1)];
    // The bar remembers where its text will begin, so it must be built before the text is
    // appended. Text of bars painted over later stays in the buffer until Preparar empties it.
    const Barra nueva{col1, col2, Rgb(fondo, kBlanco), Rgb(tinta, 0xFF000000), m_textos.size(), texto.size()};
    m_textos.insert(m_textos.end(), texto.utf16(), texto.utf16() + texto.size());
    // A fill paints each row from left to right: past the last bar nothing is taken out.
    if (f.barras.empty() || f.barras.back().col2 < col1) {
        if (f.barras.capacity() == 0)
            f.barras.reserve(16);   // a month of a service's departures without growing step by step
        f.barras.push_back(nueva);
    } else {
        Vaciar(f, col1, col2);
        // With the span cleared, the first bar ending at or after col1 lies wholly to its right,
        // so inserting before it keeps the order that PrimeraDesde relies on.
        f.barras.insert(f.barras.begin() + std::ptrdiff_t(PrimeraDesde(f, col1)), nueva);
    }
    Cambio(false);
}

void GrillaDiagrama::Recolorear(int fila, int col1, int col2, const QColor& fondo, const QColor& tinta)
{
    using namespace GrillaDiagramaInterno;
    if (fila < 1 || fila > MaxRows())
        return;
    Fila& f = m_filas[std::size_t(fila - 1)];
    // Bars that reach past the range are cut at its edges first.
    for (std::size_t i = PrimeraDesde(f, col1); i < f.barras.size() && f.barras[i].col1 <= col2; ++i) {
        Barra& b = f.barras[i];
        // The part before the range is split off with its old colours, and the next turn of the
        // loop takes up the inner piece. For a bar 10 to 20 and a range from 13, the pieces are 10
        // to 12 and 13 to 20.
        if (b.col1 < col1) {
            Barra dentro = b;
            dentro.col1 = col1;
            b.col2 = col1 - 1;
            f.barras.insert(f.barras.begin() + std::ptrdiff_t(i) + 1, dentro);
            continue;
        }
        if (b.col2 > col2) {
            Barra fuera = b;
            fuera.col1 = col2 + 1;
            b.col2 = col2;
            f.barras.insert(f.barras.begin() + std::ptrdiff_t(i) + 1, fuera);
        }
        b.fondo = Rgb(fondo, b.fondo);
        b.tinta = Rgb(tinta, b.tinta);
    }
    Cambio(false);
}

void GrillaDiagrama::SetFondoLibre(int fila, const QColor& color)
{
    if (fila < 1 || fila > MaxRows())
        return;
    // This colour shows wherever the row has no bar, and Fondo reports it for those cells. An
    // invalid colour brings back white.
    m_filas[std::size_t(fila - 1)].libre = GrillaDiagramaInterno::Rgb(color, GrillaDiagramaInterno::kBlanco);
    Cambio(false);
}

QColor GrillaDiagrama::FondoLibre(int fila) const
{
    if (fila < 1 || fila > MaxRows())
        return QColor(Qt::white);
    return QColor(m_filas[std::size_t(fila - 1)].libre);
}

bool GrillaDiagrama::Libre(int fila, int col1, int col2) const
{
    // A row that does not exist counts as taken, so a caller looking for room does not choose it.
    if (fila < 1 || fila > MaxRows())
        return false;
    const Fila& f = m_filas[std::size_t(fila - 1)];
    // The common case while filling from left to right: the last bar ends before the span, so no
    // search is needed.
    if (f.barras.empty() || f.barras.back().col2 < col1)
        return true;
    const std::size_t i = PrimeraDesde(f, col1);
    return i >= f.barras.size() || f.barras[i].col1 > col2;
}

bool GrillaDiagrama::TieneBarras(int fila) const
{
    return fila >= 1 && fila <= MaxRows() && !m_filas[std::size_t(fila - 1)].barras.empty();
}

// Gives the columns of the whole run of touching bars with the same text, or 0 and 0 on a label, a
// gap or a bar without text. Bars 30 to 35 and 36 to 40 with one text give 30 to 40 from any
// column in them; a third at 42 stays apart because column 41 is free.
void GrillaDiagrama::Extension(int col, int fila, int* primera, int* ultima) const
{
    *primera = *ultima = 0;
    if (!Valida(col, fila) || col <= m_k)
        return;
    const Fila& f = m_filas[std::size_t(fila - 1)];
    std::size_t i = PrimeraDesde(f, col);
    if (i >= f.barras.size() || f.barras[i].col1 > col || f.barras[i].largo == 0)
        return;
    const QStringView clave = TextoBarra(f.barras[i]);
    std::size_t desde = i, hasta = i;
    while (desde > 0 && f.barras[desde - 1].col2 + 1 == f.barras[desde].col1 && TextoBarra(f.barras[desde - 1]) == clave)
        --desde;
    while (hasta + 1 < f.barras.size() && f.barras[hasta].col2 + 1 == f.barras[hasta + 1].col1
           && TextoBarra(f.barras[hasta + 1]) == clave)
        ++hasta;
    *primera = f.barras[desde].col1;
    *ultima = f.barras[hasta].col2;
}

void GrillaDiagrama::SetColumnaClave(int col)
{
    // Both the index and the remembered block were read from the former key column, so neither can
    // be kept.
    m_colClave = col;
    m_claves = false;
    m_bloqueVigente = false;
}

void GrillaDiagrama::IndexarClaves() const
{
    if (m_claves)
        return;
    m_primeraFila.clear();
    // Going from the last row up makes each insert replace the one from a lower row, so the first
    // row of every key remains. Empty keys are left out, and without a valid key column the index
    // is empty.
    if (m_colClave >= 1 && m_colClave <= m_k)
        for (int f = int(m_filas.size()); f >= 1; --f) {
            const QString& t = m_filas[std::size_t(f - 1)].rotulos[std::size_t(m_colClave - 1)].texto;
            if (!t.isEmpty())
                m_primeraFila.insert(t, f);
        }
    m_claves = true;
}

// Finds the first row with the key and runs on while the rows below carry the same key, so rows
// with that key further down, after another one, are not part of the block. An unknown or empty
// key gives 0 and 0.
void GrillaDiagrama::Bloque(const QString& texto, int* primera, int* ultima) const
{
    // The last answer is kept, since a fill tends to ask for one key many times. Whatever adds or
    // removes rows or changes a key must clear m_bloqueVigente, or the old limits would be
    // returned.
    if (m_bloqueVigente && texto == m_bloqueTexto) {
        *primera = m_bloquePrimera;
        *ultima = m_bloqueUltima;
        return;
    }
    IndexarClaves();
    *primera = m_primeraFila.value(texto, 0);
    *ultima = *primera;
    // The last row counts from 1 while the vector counts from 0, so the last row's number used as
    // an index already reads the row after it.
    if (*primera != 0)
        while (*ultima < MaxRows()
               && m_filas[std::size_t(*ultima)].rotulos[std::size_t(m_colClave - 1)].texto == texto)
            ++*ultima;
    m_bloqueTexto = texto;
    m_bloquePrimera = *primera;
    m_bloqueUltima = *ultima;
    m_bloqueVigente = true;
}

// ---- sizes

double GrillaDiagrama::AnchoColumna(int col) const
{
    // Widths are in average characters of the font, not in pixels; PixelesHora and
    // AnchoRotuloPixeles convert them.
    if (col < 1 || col > MaxCols())
        return 0;
    return col <= m_k ? m_anchosRotulos.at(col - 1) : m_anchoHora;
}

void GrillaDiagrama::SetAnchoHoras(double ancho)
{
    m_anchoHora = ancho;
    Cambio(true);
}

double GrillaDiagrama::AltoFila(int fila) const
{
    if (fila < 1 || fila > MaxRows())
        return m_altoDefecto;
    const double alto = m_filas[std::size_t(fila - 1)].alto;
    // A negative height means the row follows the default, so a later SetAltoPorDefecto still
    // reaches it; a row with a height of its own is not affected.
    return alto < 0 ? m_altoDefecto : alto;
}

void GrillaDiagrama::SetAltoFila(int fila, double alto)
{
    if (fila < 1 || fila > MaxRows())
        return;
    m_filas[std::size_t(fila - 1)].alto = alto;
    Cambio(true);
}

void GrillaDiagrama::SetAltoPorDefecto(double alto)
{
    m_altoDefecto = alto;
    Cambio(true);
}

void GrillaDiagrama::SetLineaInferior(int fila, bool linea)
{
    if (fila < 1 || fila > MaxRows())
        return;
    m_filas[std::size_t(fila - 1)].lineaInferior = linea;
    Cambio(false);
}

int GrillaDiagrama::PixelesHora() const
{
    // Never less than one pixel, because CeldaEn and paintEvent divide by this value. With an
    // average character of 6 pixels, a width of 2 gives 12 pixels per hour.
    return std::max(1, int(std::lround(m_anchoHora * QFontMetricsF(font()).averageCharWidth())));
}

// Ten height units make one line of text plus 4 pixels, so rows follow the font. With a font 16
// pixels high a unit is 2 pixels, and a row of 10 units is 20 pixels high.
double GrillaDiagrama::PixelesPorUnidadFila() const { return (QFontMetricsF(font()).height() + 4) / 10.0; }

int GrillaDiagrama::PixelesFila(int fila) const
{
    return std::max(1, int(std::lround(AltoFila(fila) * PixelesPorUnidadFila())));
}

bool GrillaDiagrama::AcercarColumnas(double limite)
{
    // The limit is tested before doubling, so the width can end at up to twice the limit: with a
    // limit of 8, a width of 8 still becomes 16. The result tells the caller whether anything
    // changed.
    if (m_dias == 0 || m_anchoHora > limite)
        return false;
    SetAnchoHoras(m_anchoHora * 2);
    return true;
}

bool GrillaDiagrama::AlejarColumnas()
{
    // At one pixel per hour a further halving would not show, yet zooming in would later have to
    // make up for it, so it is refused.
    if (m_dias == 0 || PixelesHora() <= 1)
        return false;
    SetAnchoHoras(m_anchoHora / 2);
    return true;
}

bool GrillaDiagrama::AcercarFilas(double limite)
{
    if (m_filas.empty())
        return false;
    // One row above the limit stops the zoom for all, which keeps the proportions between rows.
    // All are tested first, so no row is doubled when the answer is false.
    for (int f = 1; f <= MaxRows(); ++f)
        if (AltoFila(f) > limite)
            return false;
    // Afterwards every row has a height of its own, and a new default applies only to rows made
    // later.
    for (int f = 1; f <= MaxRows(); ++f)
        m_filas[std::size_t(f - 1)].alto = AltoFila(f) * 2;
    Cambio(true);
    return true;
}

bool GrillaDiagrama::AlejarFilas()
{
    bool cambio = false;
    // The height in units that makes one pixel, the floor for halving. At 2 pixels per unit it is
    // 0.5, so a row of 0.8 units (2 pixels) stops at 0.5 and not 0.4. Rows already at one pixel
    // are left alone.
    const double unPixel = 1 / PixelesPorUnidadFila();
    for (int f = 1; f <= MaxRows(); ++f)
        if (PixelesFila(f) > 1) {
            m_filas[std::size_t(f - 1)].alto = std::max(AltoFila(f) / 2, unPixel);
            cambio = true;
        }
    if (cambio)
        Cambio(true);
    return cambio;
}

// ---- view

void GrillaDiagrama::Cambio(bool geometria)
{
    // The stale mark is set even while redrawing is off, since CeldaEn, TopRow and others may ask
    // for positions in the middle of a fill. Only the scroll bars and the repaint wait.
    if (geometria)
        m_sucio = true;
    if (!m_redibujar)
        return;
    if (geometria)
        ActualizarBarras();
    viewport()->update();
}

void GrillaDiagrama::SetReDraw(bool redibujar)
{
    // Turning it off before a long fill saves measuring and repainting at every cell. It must be
    // turned on again afterwards, as that call brings the scroll bars up to date and repaints
    // once.
    m_redibujar = redibujar;
    if (redibujar) {
        ActualizarBarras();
        viewport()->update();
    }
}

int GrillaDiagrama::AnchoRotuloPixeles(int i) const
{
    using namespace GrillaDiagramaInterno;
    const double ancho = m_anchosRotulos.value(i);
    // A width of zero or less hides the column; painting and hit testing pass over it because it
    // takes no pixels.
    if (ancho <= 0)
        return 0;
    const QFontMetricsF fm(font());
    int px = int(std::lround(ancho * fm.averageCharWidth())) + kMargen;
    // The width given is the least: a longer label widens its column, up to a third of the view.
    // Each text is measured once (a label runs over several rows, and a search again finds the same).
    const auto medir = [&](const QString& t) {
        if (t.isEmpty())
            return 0.0;
        if (const auto it = m_anchosTexto.constFind(t); it != m_anchosTexto.cend())
            return it.value();
        if (m_anchosTexto.size() >= kTextosMedidos)
            m_anchosTexto.clear();
        const double w = fm.horizontalAdvance(t);
        m_anchosTexto.insert(t, w);
        return w;
    };
    double mayor = medir(m_titulos.value(i));
    const QString* anterior = nullptr;
    for (const Fila& f : m_filas) {
        const QString& t = f.rotulos[std::size_t(i)].texto;
        // Labels repeat over the rows of a block, so comparing with the row above spares even the
        // cache lookup.
        if (anterior && t == *anterior)
            continue;
        anterior = &t;
        mayor = std::max(mayor, medir(t));
    }
    const int texto = int(std::ceil(mayor));
    // With a view of 900 pixels, a column given 60 whose longest text needs 400 with the margin
    // gets 300, the third of the view. A column given 350 keeps 350, because the limit never goes
    // below the given width.
    px = std::max(px, std::min(texto + kMargen, std::max(px, viewport()->width() / 3)));
    return px;
}

// Rebuilds the pixel edges of label columns and rows as running sums, each list one longer than
// its items. Rows of 20, 20 and 40 pixels give m_y 0, 20, 40, 80: the top of each row, then the
// total height. Each row is rounded before it is added, so neighbours meet without gaps.
void GrillaDiagrama::Recalcular() const
{
    if (!m_sucio)
        return;
    m_sucio = false;
    m_xRotulos.assign(std::size_t(m_k) + 1, 0);
    for (int i = 0; i < m_k; ++i)
        m_xRotulos[std::size_t(i) + 1] = m_xRotulos[std::size_t(i)] + AnchoRotuloPixeles(i);
    m_anchoRotulos = m_xRotulos.back();
    m_pxHora = PixelesHora();
    m_y.assign(m_filas.size() + 1, 0);
    const double escala = PixelesPorUnidadFila();
    const int defecto = std::max(1, int(std::lround(m_altoDefecto * escala)));
    for (std::size_t i = 0; i < m_filas.size(); ++i) {
        const double alto = m_filas[i].alto;
        m_y[i + 1] = m_y[i] + (alto < 0 ? defecto : std::max(1, int(std::lround(alto * escala))));
    }
}

int GrillaDiagrama::XHoras() const
{
    Recalcular();
    return m_anchoRotulos;
}

// Two lines of text: the days above, the hours below.
int GrillaDiagrama::AltoCabecera() const { return 2 * QFontMetrics(font()).height() + 4; }

void GrillaDiagrama::ActualizarBarras()
{
    // The ranges come from the label width and m_y, so those must be current first. The scroll
    // bars cover only the part beyond the view, and setRange brings a position now out of range
    // back inside.
    Recalcular();
    const int anchoHoras = 24 * m_dias * m_pxHora;
    const int visibleX = std::max(0, viewport()->width() - m_anchoRotulos);
    horizontalScrollBar()->setRange(0, std::max(0, anchoHoras - visibleX));
    horizontalScrollBar()->setPageStep(std::max(1, visibleX));
    horizontalScrollBar()->setSingleStep(std::max(1, 6 * m_pxHora));
    const int visibleY = std::max(0, viewport()->height() - AltoCabecera());
    verticalScrollBar()->setRange(0, std::max(0, m_y.back() - visibleY));
    verticalScrollBar()->setPageStep(std::max(1, visibleY));
    verticalScrollBar()->setSingleStep(std::max(1, int(std::lround(m_altoDefecto * PixelesPorUnidadFila()))));
}

int GrillaDiagrama::FilaEnY(int y) const
{
    Recalcular();
    if (y < 0 || m_filas.empty() || y >= m_y.back())
        return 0;
    // Takes a height measured from the top of row 1. With edges 0, 20, 40, 80, a y of 19 gives row
    // 1 and a y of 20 gives row 2; above the first row or past the last the answer is 0.
    return int(std::upper_bound(m_y.begin(), m_y.end(), y) - m_y.begin());
}

int GrillaDiagrama::TopRow() const
{
    const int f = FilaEnY(verticalScrollBar()->value());
    return f == 0 ? (m_filas.empty() ? 0 : 1) : f;
}

void GrillaDiagrama::SetTopRow(int fila)
{
    if (fila < 1 || fila > MaxRows())
        return;
    // The range may be out of date when redrawing is off, and setValue would be cut to it. Near
    // the end of the grid the row can still land below the top, since the view does not scroll
    // past the last row.
    ActualizarBarras();
    verticalScrollBar()->setValue(m_y[std::size_t(fila - 1)]);
}

// Turns a viewport point into a cell: row 0 is the header, and both results are -1 when the point
// is on no cell.
bool GrillaDiagrama::CeldaEn(const QPoint& punto, int* col, int* fila) const
{
    *col = *fila = -1;
    Recalcular();
    const int cabecera = AltoCabecera();
    if (punto.x() < 0 || punto.y() < 0 || punto.x() >= viewport()->width() || punto.y() >= viewport()->height())
        return false;
    int c = 0;
    if (punto.x() < m_anchoRotulos) {
        for (int i = 0; i < m_k; ++i)
            if (punto.x() < m_xRotulos[std::size_t(i) + 1]) {
                c = i + 1;
                break;
            }
    } else {
        // Only the hour columns scroll sideways. With 2 label columns, 10 pixels per hour and a
        // scroll of 50, a point 35 pixels right of the labels has x 85 and falls in column 3 + 8 =
        // 11.
        const int x = punto.x() - m_anchoRotulos + horizontalScrollBar()->value();
        c = m_k + 1 + x / m_pxHora;
        if (c > MaxCols())
            return false;
    }
    int f = 0;
    if (punto.y() >= cabecera) {
        f = FilaEnY(punto.y() - cabecera + verticalScrollBar()->value());
        if (f == 0)
            return false;
    }
    if (c == 0)
        return false;
    *col = c;
    *fila = f;
    return true;
}

// The rectangle is in viewport coordinates with the scroll taken off, so it can lie outside the
// view or behind the labels; callers clip or scroll. A cell that does not exist gives an empty
// one.
QRect GrillaDiagrama::RectanguloCelda(int col, int fila) const
{
    Recalcular();
    if (col < 1 || col > MaxCols() || fila < 0 || fila > MaxRows())
        return {};
    int x, ancho;
    if (col <= m_k) {
        x = m_xRotulos[std::size_t(col - 1)];
        ancho = m_xRotulos[std::size_t(col)] - x;
    } else {
        x = m_anchoRotulos + (col - m_k - 1) * m_pxHora - horizontalScrollBar()->value();
        ancho = m_pxHora;
    }
    if (fila == 0)
        return QRect(x, 0, ancho, AltoCabecera());
    const int y = AltoCabecera() + m_y[std::size_t(fila - 1)] - verticalScrollBar()->value();
    return QRect(x, y, ancho, m_y[std::size_t(fila)] - m_y[std::size_t(fila - 1)]);
}

// Only stores the text; viewportEvent shows it when Qt asks for a tooltip. An empty text also
// hides one already on screen.
void GrillaDiagrama::SetAyuda(const QString& texto)
{
    if (m_ayuda == texto)
        return;
    m_ayuda = texto;
    if (texto.isEmpty())
        QToolTip::hideText();
}

QDate GrillaDiagrama::DiaDeColumna(int col) const
{
    if (col <= m_k || col > MaxCols())
        return {};
    // With 2 label columns, columns 3 to 26 are the first day and column 27 begins the second.
    return m_desde.addDays((col - m_k - 1) / 24);
}

GrillaDiagrama::Borde GrillaDiagrama::BordeDerecho(int col) const
{
    // The last label column is let through on purpose: its relative number is 0, which gives the
    // solid line before the first day. The last hour column has no right line.
    if (col < std::max(1, m_k) || col >= MaxCols())
        return Borde::Ninguno;
    const int relativa = col - m_k;
    // Relative column 6 is the hour numbered 5, so its right edge marks six o'clock, and that of
    // column 24 marks midnight.
    return relativa % 24 == 0 ? Borde::Solido : relativa % 6 == 0 ? Borde::Punteado : Borde::Ninguno;
}

int GrillaDiagrama::HoraDeColumna(int col) const { return col <= m_k ? -1 : (col - m_k - 1) % 24; }

QString GrillaDiagrama::LineaHora(int col) const
{
    const QDate dia = DiaDeColumna(col);
    if (!dia.isValid())
        return {};
    const QString fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
    return NEEDED1::NombreDiaSemana(fecha, false) + u' ' + fecha + QStringLiteral(" - Hora: ")
           + QString::number(HoraDeColumna(col));
}

// Moves the active cell without scrolling; callers that need it in view call AsegurarVisible. The
// header cannot be active, and setting the same cell again emits nothing, so a handler may set it
// back without looping.
void GrillaDiagrama::SetActiveCell(int col, int fila)
{
    if (col < 1 || col > MaxCols() || fila < 1 || fila > MaxRows())
        return;
    if (col == m_colActiva && fila == m_filaActiva)
        return;
    const QRect antes = RectanguloCelda(m_colActiva, m_filaActiva);
    m_colActiva = col;
    m_filaActiva = fila;
    if (m_redibujar) {
        // Only the old and the new cell are repainted, with 3 pixels around them to cover the
        // frame's 2-pixel pen.
        viewport()->update(antes.adjusted(-3, -3, 3, 3));
        viewport()->update(RectanguloCelda(col, fila).adjusted(-3, -3, 3, 3));
    }
    // Emitted last, so that a handler already reads the new active cell, and also while redrawing
    // is off.
    Q_EMIT CambioCelda(col, fila);
}

void GrillaDiagrama::AsegurarVisible(int col, int fila)
{
    Recalcular();
    const QRect r = RectanguloCelda(col, fila);
    // Label columns stay fixed at the left and need no sideways scroll. The left edge is tested
    // first, so it is the start of a cell too wide for the view that gets shown.
    if (col > m_k) {
        const int izquierda = m_anchoRotulos;
        if (r.left() < izquierda)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (izquierda - r.left()));
        else if (r.right() >= viewport()->width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.right() - viewport()->width() + 1);
    }
    const int arriba = AltoCabecera();
    // The limit is the header's lower edge, as rows scroll under it. QRect's bottom is its last
    // pixel, hence the + 1: a bottom of 609 in a view 600 high scrolls by 10.
    if (r.top() < arriba)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (arriba - r.top()));
    else if (r.bottom() >= viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.bottom() - viewport()->height() + 1);
}

void GrillaDiagrama::Mover(int dCol, int dFila)
{
    if (MaxRows() == 0 || MaxCols() == 0)
        return;
    // Without an active cell the move starts from 1, so a first Down goes to row 2. The clamp lets
    // Home and End pass steps as large as the whole grid.
    const int col = std::clamp(std::max(m_colActiva, 1) + dCol, 1, MaxCols());
    const int fila = std::clamp(std::max(m_filaActiva, 1) + dFila, 1, MaxRows());
    SetActiveCell(col, fila);
    AsegurarVisible(col, fila);
}

// ---- events

void GrillaDiagrama::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The label columns may take up to a third of the view, so a new size can change their widths
    // and not only the scroll ranges.
    m_sucio = true;
    ActualizarBarras();
}

// The whole viewport is repainted instead of shifting its pixels, because the header and the label
// columns must stay in place.
void GrillaDiagrama::scrollContentsBy(int, int) { viewport()->update(); }

void GrillaDiagrama::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // The cached text widths were measured with the old font, and row heights and hour widths
        // depend on the font as well.
        m_anchosTexto.clear();
        m_sucio = true;
        ActualizarBarras();
    }
}

bool GrillaDiagrama::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(e);
        if (m_ayuda.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), m_ayuda, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void GrillaDiagrama::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    int col, fila;
    // A click on the header takes the focus but leaves the active cell as it is.
    if (e->button() == Qt::LeftButton && CeldaEn(e->position().toPoint(), &col, &fila) && fila >= 1)
        SetActiveCell(col, fila);
}

void GrillaDiagrama::mouseMoveEvent(QMouseEvent* e)
{
    int col, fila;
    // Outside the cells both numbers are -1 and the signal still goes out, so the receiver can
    // clear what it shows. It is sent at every move, also within one cell.
    CeldaEn(e->position().toPoint(), &col, &fila);
    Q_EMIT Sobre(col, fila);
}

void GrillaDiagrama::leaveEvent(QEvent* e)
{
    QAbstractScrollArea::leaveEvent(e);
    Q_EMIT Salio();
}

void GrillaDiagrama::keyPressEvent(QKeyEvent* e)
{
    // Row 0 does not exist, so PixelesFila gives the default height here: a page is the number of
    // default rows that fit under the header, at least one.
    const int pagina = std::max(1, (viewport()->height() - AltoCabecera()) / std::max(1, PixelesFila(0)));
    switch (e->key()) {
    case Qt::Key_Left: Mover(-1, 0); break;
    case Qt::Key_Right: Mover(1, 0); break;
    case Qt::Key_Up: Mover(0, -1); break;
    case Qt::Key_Down: Mover(0, 1); break;
    case Qt::Key_PageUp: Mover(0, -pagina); break;
    case Qt::Key_PageDown: Mover(0, pagina); break;
    case Qt::Key_Home: Mover(-MaxCols(), (e->modifiers() & Qt::ControlModifier) ? -MaxRows() : 0); break;
    case Qt::Key_End: Mover(MaxCols(), (e->modifiers() & Qt::ControlModifier) ? MaxRows() : 0); break;
    default:
        if (int codigo = Plataforma::CodigoAnsiVb(e); codigo > 0) {
            // The receiver gets a pointer to this local and may set the code to 0 to take the key,
            // so it must be connected directly and not keep the pointer. A key left unchanged is
            // ignored and passes on to the parent widget.
            Q_EMIT Tecleo(&codigo);
            if (codigo == 0)
                break;
        }
        e->ignore();
        return;
    }
    e->accept();
}

// ---- painting

void GrillaDiagrama::PintarCabecera(QPainter& p, int primeraCol, int ultimaCol) const
{
    const QFontMetrics fm(font());
    const int alto = AltoCabecera();
    const int medio = alto / 2;
    const QPalette& paleta = palette();
    p.fillRect(QRect(0, 0, viewport()->width(), alto), paleta.button());
    p.setPen(paleta.buttonText().color());
    // The hour columns: each day over its 24 columns, the hours under it.
    if (m_dias > 0 && ultimaCol >= primeraCol) {
        p.save();
        // Days are drawn whole even when partly scrolled away, so the clip keeps them off the
        // label headings.
        p.setClipRect(QRect(m_anchoRotulos, 0, viewport()->width() - m_anchoRotulos, alto));
        const int x0 = m_anchoRotulos - horizontalScrollBar()->value();
        const int primerDia = (primeraCol - m_k - 1) / 24;
        const int ultimoDia = (ultimaCol - m_k - 1) / 24;
        for (int d = primerDia; d <= ultimoDia; ++d) {
            const QRect dia(x0 + 24 * d * m_pxHora, 0, 24 * m_pxHora, medio);
            const QDate fecha = m_desde.addDays(d);
            const QString texto = fecha.toString(QStringLiteral("dd/MM/yyyy"));
            QString rotulo = NEEDED1::NombreDiaSemana(texto, false) + u' ' + texto;
            // The day's text shrinks until it fits: full weekday and date, then short weekday with
            // day and month, then the day number alone.
            if (fm.horizontalAdvance(rotulo) > dia.width() - 4)
                rotulo = NEEDED1::NombreDiaSemana(texto, true) + u' ' + fecha.toString(QStringLiteral("dd/MM"));
            if (fm.horizontalAdvance(rotulo) > dia.width() - 4)
                rotulo = fecha.toString(QStringLiteral("dd"));
            p.drawText(dia.adjusted(2, 0, -2, 0), Qt::AlignCenter, rotulo);
            p.drawLine(dia.right(), 0, dia.right(), alto);
            // Hours are marked every 6 when "18" fits in that space, otherwise every 12, otherwise
            // not at all. If "18" is 14 pixels wide, 18 are needed: 3 pixels per hour allow steps
            // of 6, 2 pixels steps of 12, and 1 pixel none.
            const int paso = m_pxHora * 6 >= fm.horizontalAdvance(QStringLiteral("18")) + 4 ? 6 : 12;
            if (m_pxHora * paso < fm.horizontalAdvance(QStringLiteral("18")) + 4)
                continue;
            for (int h = 0; h < 24; h += paso) {
                const QRect hora(dia.left() + h * m_pxHora, medio, paso * m_pxHora, alto - medio);
                p.drawText(hora.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::number(h));
            }
        }
        p.restore();
    }
    for (int i = 0; i < m_k; ++i) {
        const QRect r(m_xRotulos[std::size_t(i)], 0, m_xRotulos[std::size_t(i) + 1] - m_xRotulos[std::size_t(i)], alto);
        if (r.width() == 0)
            continue;
        p.fillRect(r, paleta.button());
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(m_titulos.value(i), Qt::ElideRight, r.width() - 6));
    }
    p.setPen(paleta.mid().color());
    p.drawLine(0, alto - 1, viewport()->width(), alto - 1);
}

void GrillaDiagrama::paintEvent(QPaintEvent* e)
{
    using namespace GrillaDiagramaInterno;
    Recalcular();
    QPainter p(viewport());
    const QRect area = e->rect();
    const int ancho = viewport()->width();
    const int cabecera = AltoCabecera();
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    const int px = m_pxHora;
    const int maxCols = MaxCols();

    // What is in sight: hour columns and rows.
    const int primeraCol = m_k + 1 + std::max(0, (sx + std::max(area.left(), m_anchoRotulos) - m_anchoRotulos) / px);
    // Only the columns touching the area to repaint are drawn. The part of the area over the
    // labels is counted from their right edge, so the result is never a label column.
    const int ultimaCol = std::min(maxCols, m_k + 1 + (sx + std::max(area.right(), m_anchoRotulos) - m_anchoRotulos) / px);
    const int finFilas = cabecera + (m_filas.empty() ? 0 : m_y.back()) - sy;
    p.fillRect(area, palette().base());
    if (area.top() < cabecera)
        PintarCabecera(p, primeraCol, ultimaCol);

    const int primeraFila = std::max(1, FilaEnY(std::max(0, std::max(area.top(), cabecera) - cabecera + sy)));
    int ultimaFila = FilaEnY(area.bottom() - cabecera + sy);
    // FilaEnY gives 0 below the last row, and then painting runs to the end.
    if (ultimaFila == 0)
        ultimaFila = MaxRows();
    const QRect zonaHoras(m_anchoRotulos, cabecera, ancho - m_anchoRotulos, viewport()->height() - cabecera);
    const QRect zonaRotulos(0, cabecera, m_anchoRotulos, viewport()->height() - cabecera);
    const int x0 = m_anchoRotulos - sx;   // left of the first hour column
    const auto X = [&](int col) { return x0 + (col - m_k - 1) * px; };
    const QFontMetrics fm(font());

    for (int f = primeraFila; f <= ultimaFila && !m_filas.empty(); ++f) {
        const Fila& fila = m_filas[std::size_t(f - 1)];
        const int y = cabecera + m_y[std::size_t(f - 1)] - sy;
        const int alto = m_y[std::size_t(f)] - m_y[std::size_t(f - 1)];
        if (ultimaCol >= primeraCol) {
            p.setClipRect(zonaHoras & area);
            // The free colour goes over the whole stretch first and the bars on top, so gaps need
            // no work of their own.
            p.fillRect(QRect(X(primeraCol), y, (ultimaCol - primeraCol + 1) * px, alto), QColor(fila.libre));
            for (std::size_t i = PrimeraDesde(fila, primeraCol); i < fila.barras.size(); ++i) {
                const Barra& b = fila.barras[i];
                if (b.col1 > ultimaCol)
                    break;
                const int desde = std::max(b.col1, primeraCol), hasta = std::min(b.col2, ultimaCol);
                const QRect r(X(desde), y, (hasta - desde + 1) * px, alto);
                p.fillRect(r, QColor(b.fondo));
                // Text in the bar's own colour could not be seen, so drawing it is skipped; such a
                // bar still carries its text as a key for Texto and Extension.
                if (b.tinta != b.fondo && b.largo > 0 && r.width() > 8) {
                    p.setPen(QColor(b.tinta));
                    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                               fm.elidedText(TextoBarra(b).toString(), Qt::ElideRight, r.width() - 4));
                }
            }
            // In rows under 3 pixels an ordinary line would cover most of the colour, so only rows
            // with lineaInferior keep theirs.
            if (alto >= 3 || fila.lineaInferior) {
                p.setPen(fila.lineaInferior ? kLineaDia : kLineaCelda);
                p.drawLine(X(primeraCol), y + alto - 1, X(ultimaCol) + px, y + alto - 1);
            }
        }
        if (m_anchoRotulos > 0) {
            p.setClipRect(zonaRotulos & area);
            for (int i = 0; i < m_k; ++i) {
                const int xi = m_xRotulos[std::size_t(i)];
                const int wi = m_xRotulos[std::size_t(i) + 1] - xi;
                if (wi == 0)
                    continue;
                const CeldaRotulo& c = fila.rotulos[std::size_t(i)];
                const QRect r(xi, y, wi, alto);
                p.fillRect(r, c.colores && c.fondo ? QColor(c.fondo) : palette().base().color());
                if (!c.texto.isEmpty() && alto >= 6) {
                    p.setPen(c.colores && c.tinta ? QColor(c.tinta) : palette().text().color());
                    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                               fm.elidedText(c.texto, Qt::ElideRight, wi - 6));
                }
                p.setPen(kLineaCelda);
                p.drawLine(xi + wi - 1, y, xi + wi - 1, y + alto - 1);
                p.setPen(fila.lineaInferior ? kLineaDia : kLineaCelda);
                if (alto >= 3 || fila.lineaInferior)
                    p.drawLine(xi, y + alto - 1, xi + wi - 1, y + alto - 1);
            }
        }
    }

    // The lines between the hour columns: every six hours dotted, each day solid.
    const int finLineas = std::min(viewport()->height(), finFilas);
    // These lines come after all the rows, because the fills of the free stretches and the bars
    // would otherwise cover them. They end at the last row or the edge of the view.
    if (finLineas > cabecera && ultimaCol >= primeraCol) {
        p.setClipRect(zonaHoras & area);
        const QPen celda(kLineaCelda), seis(kLineaSeisHoras, 1, Qt::DotLine), dia(kLineaDia);
        for (int c = primeraCol; c <= ultimaCol; ++c) {
            if (c == maxCols)
                break;
            // Below 5 pixels per hour the plain hour lines are left out, as they would hide the
            // bars; the six-hour and day lines remain.
            const Borde borde = BordeDerecho(c);
            const int x = X(c) + px - 1;
            if (borde == Borde::Solido)
                p.setPen(dia);
            else if (borde == Borde::Punteado)
                p.setPen(seis);
            else if (px >= 5)
                p.setPen(celda);
            else
                continue;
            p.drawLine(x, cabecera, x, finLineas - 1);
        }
    }
    // After the leading columns, a solid line.
    if (m_anchoRotulos > 0 && finLineas > cabecera) {
        p.setClipRect(area);
        p.setPen(kLineaDia);
        p.drawLine(m_anchoRotulos - 1, cabecera, m_anchoRotulos - 1, finLineas - 1);
    }
    // The active cell.
    if (m_filaActiva >= 1 && m_colActiva >= 1) {
        const QRect r = RectanguloCelda(m_colActiva, m_filaActiva);
        // The frame is drawn last, over fills and lines, and clipped to its own zone so that an
        // hour cell scrolled under the labels or the header does not show there.
        p.setClipRect((m_colActiva <= m_k ? zonaRotulos : zonaHoras) & area);
        p.setPen(QPen(hasFocus() ? palette().highlight().color() : palette().dark().color(), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

#include "moc_GrillaDiagrama.cpp"
