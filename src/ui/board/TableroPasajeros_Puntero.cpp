/*
 * Turns pointer moves, presses and releases on the passenger grids into tooltips, item
 * information, drags, context menus and the stretching of an item's end. A move sets the current
 * cell and the cursor shape; the press reads that cursor to choose between a drag and a stretch;
 * the release applies the stretch or opens the menu. EstiramientoArmado and ExtremoEstirado carry
 * the stretch from press to release, and the item being stretched is the one in the current cell,
 * which must therefore stay put meanwhile. Stretching exists on grdServicio1 only.
 */
#include "TableroPasajeros.h"

#include <QMenu>
#include <cstdlib>

#include "GrillaPasajeros.h"
#include "platform/Arrastre.h"

namespace {
namespace TableroPasajeros_PunteroInterno {

// Kept in twips so that the grip has the same physical size at any resolution: at 96 dpi a pixel
// is 15 twips, so less than 150 means up to 9 pixels.
constexpr int kAsaDestino = 150;   // twips either side of the destination cell's right edge
constexpr int kAsaOrigen = 30;     // twips right of the origin cell's left edge

} // namespace TableroPasajeros_PunteroInterno
} // namespace

void TableroPasajeros::Hover(GrillaPasajeros* g, Qt::MouseButtons botones, QPoint punto)
{
    using namespace TableroPasajeros_PunteroInterno;
    if (Amontonando || g->Rows() < 2)
        return;
    const bool primera = g == grdServicio1;
    // The first move after RecienSoltado is set only clears it, restores the arrow and resumes
    // painting; cells are tracked again from the next move.
    if (primera && RecienSoltado) {
        RecienSoltado = false;
        g->SetPuntero(Qt::ArrowCursor);
        g->SetRedraw(true);
        return;
    }
    int fila = -1, col = -1;
    const bool enCelda = g->CeldaEn(punto, &fila, &col);
    QString ayuda;
    if (enCelda && fila == 0 && col > 0) {
        const QVector<Parada>& paradas = primera ? ParadasGrilla1 : ParadasGrilla2;
        // Each stop spans two columns: 1 and 2 give stop 1, 3 and 4 give stop 2.
        const int parada = (col + 1) / 2;
        if (parada >= 1 && parada <= paradas.size())
            ayuda = paradas[parada - 1].Nombre.trimmed();
    }
    // Set before leaving, so that an empty text removes the tip once the pointer is off the stop
    // headers.
    g->setToolTip(ayuda);
    if (!enCelda || fila < 1 || col < 1)
        return;
    if (primera) {
        // During a stretch the current cell must not follow the pointer, because
        // CompletarEstiramiento finds the item through it.
        if (g->Puntero() == Qt::SizeHorCursor && (botones & Qt::LeftButton) && EstiramientoArmado)
            return;
        if (g->Puntero() != Qt::ArrowCursor && g->Puntero() != Qt::SizeHorCursor)
            g->SetPuntero(Qt::ArrowCursor);
    }
    if (g->Col() != col)
        g->SetCol(col);
    if (g->Row() != fila)
        g->SetRow(fila);
    if (!primera)
        return;

    bool asa = false;
    const int indice = g->Valor(fila, col);
    if (indice > 0 && Items.Valido(indice) && Items[indice].Tipo == QLatin1String("B")) {
        const ItemTablero& it = Items[indice];
        const bool libre = UsoTablero == Uso::Reubicacion;
        const QRect celda = g->RectCelda(fila, col);
        // The destination is tested first, so an item one column wide only offers that end. An end
        // can be gripped when its stop differs from the original one and either the use is a
        // relocation or the matching Cambia flag is set.
        if (col == it.ColumnaHasta) {
            asa = it.Destino != it.DestinoOriginal && (libre || CambiaDestino)
                  && g->TwipsDePixeles(std::abs(punto.x() - (celda.left() + celda.width()))) < kAsaDestino;
        } else if (col == it.ColumnaDesde) {
            asa = it.Origen != it.OrigenOriginal && (libre || CambiaOrigen)
                  && g->TwipsDePixeles(std::abs(punto.x() - celda.left())) < kAsaOrigen;
        }
    }
    g->SetPuntero(asa ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void TableroPasajeros::Presionar(GrillaPasajeros* g, Qt::MouseButton boton, QPoint punto)
{
    if (boton != Qt::LeftButton)
        return;
    const bool primera = g == grdServicio1;
    GrillaActiva1 = primera;
    int fila = -1, col = -1;
    // A press on the header row or outside the cells is ignored, whereas one on column 0 of a data
    // row goes on and clears the information.
    if (!g->CeldaEn(punto, &fila, &col) || fila == 0)
        return;
    // The pressed cell is the current one, also when no move came before.
    if (col > 0 && !(primera && EstiramientoArmado)) {
        g->SetCol(col);
        g->SetRow(fila);
    }
    const int indice = col > 0 ? g->Valor(g->Row(), g->Col()) : 0;
    if (indice <= 0 || !Items.Valido(indice)) {
        MostrarInformacion(0, 0);
        return;
    }
    MostrarInformacion(Items[indice].Transaccion, indice);
    ItemApuntado = QString::number(indice);
    // The highlight draws other items, so the position is saved and put back: the current cell
    // must still name the pressed item for what follows.
    const int colApuntada = g->Col();
    const int filaApuntada = g->Row();
    if (ModoInformacion() == 1) {
        g->SetRedraw(false);
        ResaltarTransaccion(indice);
        g->SetCol(colApuntada);
        g->SetRow(filaApuntada);
        g->SetRedraw(true);
    }
    // The second grid always starts a drag; the first does so only under the arrow that Hover
    // left.
    if (!primera || g->Puntero() == Qt::ArrowCursor) {
        Plataforma::Arrastre::Iniciar(g, m_iconoArrastre, QPoint(2, 3));
        return;
    }
    if (g->Puntero() == Qt::SizeHorCursor) {
        // Uses the same order as Hover, destination before origin, so the end taken is the one
        // whose grip was shown. ExtremoEstirado is 1 for the destination and 0 for the origin.
        const ItemTablero& it = Items[indice];
        if (colApuntada == it.ColumnaHasta)
            ExtremoEstirado = 1;
        else if (colApuntada == it.ColumnaDesde)
            ExtremoEstirado = 0;
        EstiramientoArmado = true;
    }
}

void TableroPasajeros::Soltar(GrillaPasajeros* g, Qt::MouseButton boton, QPoint punto)
{
    const bool primera = g == grdServicio1;
    if (boton == Qt::RightButton) {
        // The menu acts on the cell under the pointer.
        int fila = -1, col = -1;
        if (g->CeldaEn(punto, &fila, &col)) {
            g->SetRow(fila);
            g->SetCol(col);
        }
    }
    if (primera) {
        g->SetPuntero(Qt::ArrowCursor);
        if (boton == Qt::RightButton) {
            if (g->Cols() >= 2 && UsoTablero != Uso::Reubicacion)
                MostrarMenu(1, g->mapToGlobal(punto));
            return;
        }
        // The flag falls before the stretch is completed, so Hover tracks cells again. Only the
        // left button applies the stretch.
        if (EstiramientoArmado) {
            EstiramientoArmado = false;
            if (boton == Qt::LeftButton)
                CompletarEstiramiento(punto);
        }
        return;
    }
    if (boton == Qt::RightButton && g->Cols() > 1) {
        g->setFocus();
        MostrarMenu(2, g->mapToGlobal(punto));
    }
}

void TableroPasajeros::MostrarMenu(int lado, QPoint global) { Menu(lado).Menu->popup(global); }

// Takes the item from the current cell and its new end from the stop under the release point. The
// item changes only if the new end keeps origin before destination and the row is free along the
// whole new stretch; otherwise only the current cell is restored.
void TableroPasajeros::CompletarEstiramiento(QPoint punto)
{
    GrillaPasajeros* g = grdServicio1;
    const int indice = ItemDeGrilla(g);
    if (indice <= 0)
        return;
    g->SetRedraw(false);
    const int filaActual = g->Row();
    const int colActual = g->Col();
    ItemTablero& it = Items[indice];
    const int fila = FilaDeItem(it);
    int filaSoltado = -1, colSoltado = -1;
    g->CeldaEn(punto, &filaSoltado, &colSoltado);
    // Released off the stop columns: no stop to move the end to.
    QString nueva = colSoltado >= 1 && colSoltado < g->Cols() ? ParadaDeColumna(g, colSoltado) : QString();
    // Column 0 holds the seat and has no stop. With OrigenSobreButacasAlPrincipio set, an origin
    // released there goes to the first stop.
    if (nueva.isEmpty() && colSoltado == 0 && ExtremoEstirado == 0 && OrigenSobreButacasAlPrincipio && g->Cols() > 1)
        nueva = ParadaDeColumna(g, 1);
    bool cambio = false;
    if (!nueva.isEmpty() && ExtremoEstirado == 1) {
        const int col = ColumnaDeParada(g, nueva, false);
        if (nueva != it.Origen.trimmed() && col > it.ColumnaDesde && col != it.ColumnaHasta
            && TramoLibreEnFila(it.ColumnaDesde, col, fila, QString::number(indice))) {
            // The old column is saved before it is overwritten: LimpiarTramoRecortado compares the
            // two to find the cells given up.
            it.ColumnaHastaAnterior = it.ColumnaHasta;
            it.ColumnaHasta = col;
            it.Destino = ItemTablero::Fijo(nueva, 3);
            cambio = true;
        }
    } else if (!nueva.isEmpty()) {
        int col = ColumnaDeParada(g, nueva, true);
        if (nueva != it.Destino.trimmed() && col < it.ColumnaHasta) {
            // Items start at column 2 or later, so a 1 becomes 2 before the comparison with the
            // present column.
            col = std::max(col, 2);
            if (col != it.ColumnaDesde && TramoLibreEnFila(col, it.ColumnaHasta, fila, QString::number(indice))) {
                it.ColumnaDesdeAnterior = it.ColumnaDesde;
                it.ColumnaDesde = col;
                it.Origen = ItemTablero::Fijo(nueva, 3);
                // The boarding time belongs to the origin stop, so it changes along with it.
                if (it.Tipo == QLatin1String("B"))
                    it.Embarque = EmbarqueDeParada(1, nueva);
                cambio = true;
            }
        }
    }
    g->SetRow(filaActual);
    g->SetCol(colActual);
    if (cambio) {
        LimpiarTramoRecortado(it, fila, ExtremoEstirado == 0);
        const bool resaltado = ModoInformacion() == 1;
        DibujarItem(indice, false, 0, resaltado);
        MostrarInformacion(it.Transaccion, indice);
        if (!resaltado)
            ColorearPlano(true, true, QString::number(it.Butaca), QString::number(it.Butaca));
    }
    g->SetRedraw(true);
}

// Only an end that moved inwards leaves cells behind; growth returns early. A destination moved
// from column 9 to 5 clears 5 to 9, and 5 is still part of the item, so the caller has to draw the
// item afterwards.
void TableroPasajeros::LimpiarTramoRecortado(ItemTablero& item, int fila, bool extremoOrigen)
{
    GrillaPasajeros* g = Grilla(item.Servicio);
    if (!g)
        return;
    int desde, hasta;
    if (extremoOrigen) {
        if (item.ColumnaDesde < item.ColumnaDesdeAnterior)
            return;
        desde = item.ColumnaDesdeAnterior;
        hasta = item.ColumnaDesde;
    } else {
        if (item.ColumnaHastaAnterior < item.ColumnaHasta)
            return;
        desde = item.ColumnaHasta;
        hasta = item.ColumnaHastaAnterior;
    }
    g->SetMergeRow(fila, false);
    g->Vaciar(fila, desde, hasta);
}

// Both limits are included. Cells holding the item's own index count as free, so an item never
// blocks its own stretch.
bool TableroPasajeros::TramoLibreEnFila(int col1, int col2, int fila, const QString& indice) const
{
    for (int c = col1; c <= col2; ++c) {
        const QString texto = grdServicio1->Texto(fila, c).trimmed();
        if (!texto.isEmpty() && texto != indice)
            return false;
    }
    return true;
}

// Finds how far an end can go before hitting text. Towards the origin it scans left from
// colInicio: text at column 4 gives 5, and no text gives 2. Otherwise it scans right from col,
// with 0 read as 2: text at column 6 gives 5, and no text gives the second last column.
int TableroPasajeros::ColumnaLibreLimite(const GrillaPasajeros* g, bool haciaOrigen, int col, int fila,
                                         int colInicio) const
{
    if (haciaOrigen) {
        for (int c = colInicio; c >= 2; --c)
            if (!g->Texto(fila, c).trimmed().isEmpty())
                return c + 1;
        return 2;
    }
    for (int c = col == 0 ? 2 : col; c <= g->Cols() - 2; ++c)
        if (!g->Texto(fila, c).trimmed().isEmpty())
            return c - 1;
    return g->Cols() - 2;
}

// Returns 0 when the current cell holds no valid item, so callers need a single test.
int TableroPasajeros::ItemDeGrilla(const GrillaPasajeros* g) const
{
    const int indice = g->Valor(g->Row(), g->Col());
    return indice > 0 && Items.Valido(indice) ? indice : 0;
}

bool TableroPasajeros::CeldaDeSoltado(const GrillaPasajeros* g, QPoint punto, int* fila, int* col)
{
    if (g->CeldaEn(punto, fila, col))
        return true;
    *fila = -1;
    *col = -1;
    return false;
}
