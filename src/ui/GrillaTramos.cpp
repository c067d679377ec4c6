/*
 * Lays a journey's stops out as a square grid and keeps the state of each section in the cell
 * itself: the background tells open from closed, the text carries group and release time, and the
 * row header carries the stop code. Armar must run first, since it sizes, heads and paints the
 * grid and makes the connections. Cerrar, Abrir and PonerCierre then change cells, while
 * BloqueSeleccionado and CeldasDeBloque turn a selection into the cells a command acts on.
 * AjustarAnchos and IgualarAnchos raise m_igualando while they set widths, so that the header's
 * signal is not taken for the user's hand.
 */
#include "GrillaTramos.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/AjusteColumnas.h"
#include "platform/vaSpread.h"

namespace {
namespace GrillaTramosInterno {

constexpr double kAnchoParada = 5;
constexpr double kAnchoCabecera = 15;

// CodigoParada cuts the code back out of this text, so the code has to stay first: "101 - Retiro"
// gives "101".
QString Cabecera(const GrillaTramos::Parada& p) { return p.Codigo + QStringLiteral(" - ") + p.Descripcion; }

// Rows or columns 1..n lying whole in the range.
bool Completo(int desde, int hasta, int n) { return n > 0 && desde <= 1 && hasta >= n; }

// Calls back when the grid's pane changes its size.
class AlCambiarTamano : public QObject {
public:
    AlCambiarTamano(QObject* padre, std::function<void()> hacer) : QObject(padre), m_hacer(std::move(hacer)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            m_hacer();
        // False lets the pane go on to handle the resize itself; the filter only listens.
        return false;
    }

private:
    std::function<void()> m_hacer;
};

} // namespace GrillaTramosInterno
} // namespace

const QColor GrillaTramos::kAbierto(255, 255, 255);

QColor GrillaTramos::ColorNoTramo() { return QApplication::palette().color(QPalette::Button); }

GrillaTramos::GrillaTramos(vaSpread* grilla) : m_grilla(grilla) {}

void GrillaTramos::Armar(const QList<Parada>& paradas)
{
    namespace I = GrillaTramosInterno;
    vaSpread* g = m_grilla;
    const int n = int(paradas.size());
    // On a second Armar the connections already exist, and the widths set below would otherwise
    // count as the user's.
    m_igualando = true;
    m_anchoMinimo = I::kAnchoParada;
    // A new set of stops forgets the width the user gave the last one.
    m_anchoDelUsuario = false;
    g->SetReDraw(false);
    g->SetMaxRows(n);
    g->SetMaxCols(n);
    for (int k = 1; k <= n; ++k) {
        g->SetText(k, 0, I::Cabecera(paradas[k - 1]));
        g->SetText(0, k, I::Cabecera(paradas[k - 1]));
    }
    // The row headers show their whole stop where the pane has room.
    g->SetColWidth(0, std::max(I::kAnchoCabecera, g->MaxTextColWidth(0) + 1));
    g->SetUserResize(RedimensionUsuario::Columnas | RedimensionUsuario::Filas);
    g->SetSelectBlockOptions(OpcionBloque::Columnas | OpcionBloque::Filas | OpcionBloque::Bloques | OpcionBloque::Todo);
    if (n > 0) {
        g->Celdas(1, 1, n, n).SetBackColor(kAbierto).SetForeColor(Qt::black).SetFontBold(false).Clear();
        // Painted after the white, which covers the whole square: in row 3 the columns 1 to 3 take
        // the no-section colour and the sections begin at column 4.
        for (int fila = 1; fila <= n; ++fila)
            g->Celdas(1, fila, fila, fila).SetBackColor(ColorNoTramo());
    }
    g->Celdas(-1, -1, -1, -1).SetLock(true);
    g->SetReDraw(true);
    m_igualando = false;
    Conectar();
    AjustarAnchos();
}

// A width or height the user gives one stop goes to every stop.
void GrillaTramos::Conectar()
{
    // Armar may run many times on one grid; a second set of connections would answer each resize
    // twice.
    if (m_conectada)
        return;
    m_conectada = true;
    vaSpread* g = m_grilla;
    // Header sections count from 0 and grid columns from 1, hence the + 1 below.
    QObject::connect(g->horizontalHeader(), &QHeaderView::sectionResized, &m_contexto, [this](int seccion, int, int) {
        vaSpread* grilla = m_grilla;
        if (!grilla || m_igualando || seccion < 0 || grilla->MaxCols() < 1)
            return;
        m_anchoDelUsuario = true;
        IgualarAnchos(grilla->ColWidth(seccion + 1));
    });
    // The filter is a child of m_contexto, the last member, so it is destroyed before the fields
    // its callback reads.
    g->viewport()->installEventFilter(new GrillaTramosInterno::AlCambiarTamano(&m_contexto, [this] { AjustarAnchos(); }));
    QObject::connect(g, &vaSpread::RowHeightChange, &m_contexto, [this](int fila, int) {
        vaSpread* grilla = m_grilla;
        if (!grilla || fila < 1 || grilla->MaxRows() < 1)
            return;
        const double alto = grilla->RowHeight(fila);
        grilla->SetReDraw(false);
        for (int f = 1; f <= grilla->MaxRows(); ++f)
            grilla->SetRowHeight(f, alto);
        grilla->SetReDraw(true);
    });
}

// Measures in pixels and stores in characters. Once the user has set a width this does nothing
// until the next Armar, so a resize of the pane cannot undo that choice.
void GrillaTramos::AjustarAnchos()
{
    vaSpread* g = m_grilla;
    const int n = g ? g->MaxCols() : 0;
    if (n < 1 || m_anchoDelUsuario)
        return;
    const QHeaderView* cabecera = g->horizontalHeader();
    QList<double> cabeceras(n);
    for (int k = 1; k <= n; ++k)
        cabeceras[k - 1] = std::ceil(Plataforma::AnchoCabecera(cabecera, g->GetText(k, 0), g->Efectivo(k, 0).fuente));
    const QList<Plataforma::MedidaColumna> columnas(n, Plataforma::MedidaColumna{double(g->PixelesDeAncho(m_anchoMinimo)), 0, false});
    const QList<double> anchos =
        Plataforma::AnchosEnPanel(columnas, g->viewport()->width(), [&cabeceras](int i) { return cabeceras[i]; });
    m_igualando = true;
    g->SetReDraw(false);
    // Only a column whose pixel width really differs is written.
    for (int k = 1; k <= n; ++k)
        if (g->PixelesDeAncho(g->ColWidth(k)) != int(anchos[k - 1]))
            g->FijarAnchoColumna(k, g->AnchoDePixeles(int(anchos[k - 1])));
    g->SetReDraw(true);
    m_igualando = false;
}

// Called from within the header's own resize signal; without m_igualando each column set here
// would start the same work again.
void GrillaTramos::IgualarAnchos(double ancho)
{
    vaSpread* g = m_grilla;
    m_igualando = true;
    g->SetReDraw(false);
    for (int col = 1; col <= g->MaxCols(); ++col)
        g->FijarAnchoColumna(col, ancho);
    g->SetReDraw(true);
    m_igualando = false;
}

int GrillaTramos::CantidadParadas() const { return m_grilla ? m_grilla->MaxRows() : 0; }

// Holds for codes of exactly three characters: a code "7" would come back as "7 -" and match
// nothing in PonerCierre.
QString GrillaTramos::CodigoParada(int k) const { return m_grilla->GetText(0, k).left(3); }

// Judged by the background alone, not by the text, so a colour given to Cerrar has to differ from
// kAbierto.
bool GrillaTramos::Cerrado(int col, int fila) const
{
    return EsTramo(col, fila) && m_grilla->Efectivo(col, fila).fondo != kAbierto;
}

QString GrillaTramos::Texto(int col, int fila) const { return m_grilla->GetText(col, fila); }

void GrillaTramos::Cerrar(int col, int fila, const QString& texto, const QColor& color)
{
    if (!EsTramo(col, fila))
        return;
    m_grilla->Celda(col, fila).SetFontBold(false).SetForeColor(Qt::black).SetBackColor(color).SetText(texto);
    // A closed text longer than the stop columns widens them all alike.
    const double necesita =
        m_grilla->AnchoDePixeles(m_grilla->fontMetrics().horizontalAdvance(texto) + 8);
    // With the minimum at 5, a text needing 7 raises it to 7 and the columns are shared out anew.
    // Under a user width of 10 the 7 is only remembered; under one of 6 every column goes to 7.
    if (necesita > m_anchoMinimo) {
        m_anchoMinimo = necesita;
        if (!m_anchoDelUsuario)
            AjustarAnchos();
        else if (necesita > m_grilla->ColWidth(col))
            IgualarAnchos(necesita);
    }
}

// The columns keep their width: m_anchoMinimo only grows until Armar resets it.
void GrillaTramos::Abrir(int col, int fila)
{
    if (!EsTramo(col, fila))
        return;
    m_grilla->Celda(col, fila).SetBackColor(kAbierto).SetText(QString());
}

// The outer loop goes on after a match because a journey may pass a stop twice. With stops A, B,
// A, B, closing A to B colours (2, 1) and (4, 3) and answers 2; a destination found only before
// its origin answers 0.
int GrillaTramos::PonerCierre(const QString& origen, const QString& destino, const QString& texto, const QColor& color)
{
    const int n = CantidadParadas();
    int puestas = 0;
    for (int k = 1; k <= n; ++k) {
        if (CodigoParada(k) != origen)
            continue;
        for (int m = k + 1; m <= n; ++m)
            if (CodigoParada(m) == destino) {
                Cerrar(m, k, texto, color);
                ++puestas;
                break;
            }
    }
    return puestas;
}

QString GrillaTramos::TextoCierre(const QString& grupo, const QString& cantidad, const QString& unidad)
{
    const QString tiempo = QLatin1Char('(') + cantidad + unidad + QLatin1Char(')');
    // A comparison of strings, not numbers: "5" gives "5 (48h)", while "0" and an empty group give
    // "(48h)".
    return grupo > QLatin1String("0") ? grupo + QLatin1Char(' ') + tiempo : tiempo;
}

// The inverse of TextoCierre, for a unit of one letter. In "5 (48h)" the bracket is at 2 and the
// size is 7, so the amount is the 7 - 2 - 3 = 2 characters from position 3, "48", and the unit is
// the last but one, "H". Without a bracket the group is "0" and the amount empty.
GrillaTramos::Cierre GrillaTramos::LeerCierre(const QString& texto)
{
    Cierre c;
    const qsizetype p = texto.indexOf(QLatin1Char('('));
    c.Grupo = p <= 0 ? QStringLiteral("0") : texto.left(p).trimmed();
    c.Cantidad = p < 0 ? QString() : texto.mid(p + 1, texto.size() - p - 3);
    const QString recortado = texto.trimmed();
    c.Unidad = c.Cantidad == QLatin1String("0") ? QStringLiteral("H")
                                                 : recortado.mid(recortado.size() - 2, 1).toUpper();
    return c;
}

// Turns a range that spans the whole grid into -1, the form CeldasDeBloque tells shapes by. With a
// single stop, its one cell already counts as the whole grid.
GrillaTramos::Bloque GrillaTramos::BloqueSeleccionado() const
{
    namespace I = GrillaTramosInterno;
    const vaSpread* g = m_grilla;
    Bloque b{g->SelBlockCol(), g->SelBlockCol2(), g->SelBlockRow(), g->SelBlockRow2()};
    const bool filasEnteras = I::Completo(b.C1, b.C2, g->MaxCols());
    const bool columnasEnteras = I::Completo(b.R1, b.R2, g->MaxRows());
    if (filasEnteras)
        b.C1 = b.C2 = -1;
    if (columnasEnteras)
        b.R1 = b.R2 = -1;
    return b;
}

QList<QPoint> GrillaTramos::CeldasDeBloque(const Bloque& b, int n, bool intermedios)
{
    QList<QPoint> celdas;
    // The one gate for every shape below: it drops the diagonal, what lies under it and whatever
    // is outside 1 to n, so the loops may overshoot. A block of zeros yields no cells.
    auto poner = [&](int col, int fila) {
        if (col >= 1 && col <= n && EsTramo(col, fila) && fila <= n)
            celdas << QPoint(col, fila);
    };
    auto columna = [&](int c) {
        for (int fila = 1; fila <= c; ++fila)
            poner(c, fila);
    };
    // Must be tested first: the whole grid also has C1 equal to C2 and R1 at -1, and would pass
    // for a single column.
    if (b.C1 == -1 && b.R1 == -1) {
        for (int fila = 1; fila <= n; ++fila)
            for (int col = fila + 1; col <= n; ++col)
                poner(col, fila);
    } else if (b.C1 == b.C2 && b.R1 == -1) {
        columna(b.C1);
    } else if (b.R1 == b.R2 && b.C1 == -1) {
        for (int col = b.R1; col <= n; ++col)
            poner(col, b.R1);
    } else if (b.C1 != b.C2 && b.R1 == -1) {
        for (int c = b.C1; c <= b.C2; ++c)
            columna(c);
    } else if (b.C1 == -1 && b.C2 == -1) {
        // The chosen rows serve as stops on both axes. For rows 2 to 4 the intermediate sections
        // give (3, 2), (4, 2) and (4, 3); without them only those leaving stop 2 remain, (3, 2)
        // and (4, 2).
        if (intermedios) {
            for (int fila = b.R1; fila <= b.R2; ++fila)
                for (int col = b.R1; col <= b.R2; ++col)
                    poner(col, fila);
        } else {
            for (int col = b.R1 + 1; col <= b.R2; ++col)
                poner(col, b.R1);
        }
    } else {
        for (int fila = b.R1; fila <= b.R2; ++fila)
            for (int col = b.C1; col <= b.C2; ++col)
                poner(col, fila);
    }
    return celdas;
}

// Position 0 is a header and has no stop on that axis, so a row header answers its origin, a
// column header its destination and the corner nothing.
QString GrillaTramos::Ayuda(int col, int fila) const
{
    const QString origen = fila > 0 ? m_grilla->GetText(0, fila) : QString();
    const QString destino = col > 0 ? m_grilla->GetText(col, 0) : QString();
    if (!origen.trimmed().isEmpty() && !destino.trimmed().isEmpty())
        return origen + QStringLiteral(" ---> ") + destino;
    return origen.trimmed().isEmpty() ? destino : origen;
}
