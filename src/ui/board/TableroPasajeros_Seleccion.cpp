/*
 * Lists items in the information grid, highlights a transaction on grids and deck plans, keeps a
 * selection per side, packs items into free seats and moves them to the bin. The information mode
 * decides what is listed and whether a press also highlights, and starting a selection or a
 * packing switches it off. Items are addressed by a 1-based index, with 0 for none; a binned item
 * keeps its place in Items and only its Servicio becomes 0. Painting is held back during batch
 * changes, so every path that turns it off has to turn it on again.
 */
#include "TableroPasajeros.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "GrillaPasajeros.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/clsDistribucion.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace TableroPasajeros_SeleccionInterno {

constexpr int kColumnasInformacion = 10;
constexpr int kFilasEncabezado = 3;
const QColor kRojo(255, 0, 0);

// A boarding time as the panel shows it.
QString FormatoEmbarque(const QString& texto)
{
    const QString t = texto.trimmed();
    // The whole text must match a format, so times with and without seconds need separate entries.
    // Text that matches none is shown as it came, only trimmed.
    for (const char* formato : {"dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
                                "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime fecha = QDateTime::fromString(t, QLatin1String(formato));
        if (fecha.isValid())
            return fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    return t;
}

} // namespace TableroPasajeros_SeleccionInterno
} // namespace

// Returns 0 for no information, 1 for the transaction of the pressed item and 2 for every item.
// The use is tested first, so the option buttons are not consulted when linking.
int TableroPasajeros::ModoInformacion() const
{
    if (UsoTablero == Uso::Vinculacion || optInfoNada->isChecked())
        return 0;
    if (optInfoTodos->isChecked())
        return 2;
    return optInfoTransaccion->isChecked() ? 1 : 0;
}

// Callers count from 0 and the grid from 1: (0, 0) reads the title cell.
QString TableroPasajeros::CeldaInformacion(int fila, int col) const { return grdBoletos->GetText(col + 1, fila + 1); }

int TableroPasajeros::FilasInformacion() const { return grdBoletos->MaxRows(); }

// Rebuilds the list below its headers. In mode 1 transaccion filters the items, in mode 2 it is
// ignored; indice only marks the matching row.
void TableroPasajeros::MostrarInformacion(qint32 transaccion, int indice)
{
    using namespace TableroPasajeros_SeleccionInterno;
    if (UsoTablero == Uso::Vinculacion)
        return;
    const int modo = ModoInformacion();
    grdBoletos->SetReDraw(false);
    // Cutting back to the header rows discards the previous listing while the titles set by
    // PrepararGrillaBoletos stay.
    grdBoletos->SetMaxRows(kFilasEncabezado);
    grdBoletos->SetActiveCell(1, 1);
    // The panel only shows: no cell of it stands selected.
    grdBoletos->clearSelection();
    const QString numero = transaccion > 0 && modo != 0 ? QString::number(transaccion) : QString();
    if (modo == 1) {
        const QString tipo = Items.Valido(indice) ? Items[indice].Tipo : QString();
        if (tipo == QLatin1String("B"))
            grdBoletos->SetText(1, 1, QStringLiteral("Transaccion: ") + numero);
        else if (tipo == QLatin1String("R"))
            grdBoletos->SetText(1, 1, QStringLiteral("Reserva: ") + numero);
        else if (tipo == QLatin1String("S"))
            grdBoletos->SetText(1, 1, QStringLiteral("Stock"));
    } else {
        grdBoletos->SetText(1, 1, QStringLiteral(" "));
    }
    // With nothing to list only the headers remain. Painting has to resume here too, since the end
    // of the method is not reached.
    if (modo == 0 || (modo == 1 && (indice == 0 || transaccion == 0))) {
        grdBoletos->SetReDraw(true);
        return;
    }
    // From here on 0 means no filter.
    if (modo == 2)
        transaccion = 0;

    // Holds indices in the order of Items, and the stable sort keeps that order within a side:
    // items 1 to 4 with services 2, 0, 1, 0 are listed as 2, 4, 3, 1.
    QVector<int> listados;
    for (int i = 1; i <= Items.Cantidad(); ++i)
        if (transaccion == 0 || Items[i].Transaccion == transaccion)
            listados.append(i);
    // By side: the bin first, then service 1, then service 2.
    std::stable_sort(listados.begin(), listados.end(),
                     [this](int a, int b) { return Items[a].Servicio < Items[b].Servicio; });

    const bool reubicacion = UsoTablero == Uso::Reubicacion;
    auto titulo = [&](int lado) {
        if (lado == 0)
            return QStringLiteral("En la papelera");
        if (reubicacion)
            return lado == 1 ? QStringLiteral("En distribución original") : QStringLiteral("En nueva distribución");
        return lado == 1 ? QStringLiteral("En servicio ") + lblCodigoServicio1->text()
                         : QStringLiteral("En servicio  ") + lblCodigoServicio2->text();
    };
    int fila = kFilasEncabezado;
    // Matches none of the sides 0, 1 and 2, so the first item always opens a heading. One heading
    // per side relies on the sort above.
    int ladoAnterior = -1;
    for (int i : listados) {
        const ItemTablero& it = Items[i];
        if (it.Servicio != ladoAnterior) {
            ladoAnterior = it.Servicio;
            grdBoletos->SetMaxRows(++fila);
            // From the left edge: centred over the whole row it lies past a narrow panel's edge.
            grdBoletos->Celdas(1, fila, kColumnasInformacion, fila)
                .SetBackColor(ColorCeldaVacia)
                .SetForeColor(Qt::black)
                .SetFontBold(true)
                .SetTypeHAlign(AlineacionH::Izquierda);
            grdBoletos->SetText(1, fila, titulo(it.Servicio));
            grdBoletos->AddCellSpan(1, fila, kColumnasInformacion, 1);
        }
        grdBoletos->SetMaxRows(++fila);
        // Stays invalid for other types, and the cell then keeps its background. Among tickets the
        // seat is tested before EsParado, so a ticket with a seat gets the seated colour whatever
        // that flag says.
        QColor fondo;
        if (it.EsBoleto())
            fondo = it.Butaca > 0 ? QColor(255, 128, 128) : it.EsParado ? QColor(255, 190, 125) : QColor(255, 255, 128);
        else if (it.Tipo == QLatin1String("R"))
            fondo = QColor(192, 192, 255);
        else if (it.Tipo == QLatin1String("S"))
            fondo = QColor(192, 255, 192);
        if (fondo.isValid())
            grdBoletos->Celda(1, fila).SetBackColor(fondo);
        grdBoletos->SetText(1, fila, it.Tipo == QLatin1String("S") ? QString() : QString::number(it.Numero));
        if (i == indice)
            grdBoletos->Celda(2, fila).SetBackColor(QColor(252, 182, 182)).SetFontBold(true);
        // Writes one cell and, when the value differs from the original, turns it red and bold;
        // the original values in columns 6 to 9 are never marked.
        auto valor = [&](int col, const QString& texto, bool cambiado) {
            grdBoletos->SetText(col, fila, texto);
            if (cambiado)
                grdBoletos->Celda(col, fila).SetForeColor(kRojo).SetFontBold(true);
        };
        const QString embarque = FormatoEmbarque(it.Embarque);
        valor(2, QString::number(it.Butaca), it.Butaca != it.ButacaOriginal);
        valor(3, it.Origen, it.Origen != it.OrigenOriginal);
        valor(4, it.Destino, it.Destino != it.DestinoOriginal);
        valor(5, embarque, it.EmbOriginal != embarque);
        valor(6, QString::number(it.ButacaOriginal), false);
        valor(7, it.OrigenOriginal, false);
        valor(8, it.DestinoOriginal, false);
        valor(9, FormatoEmbarque(it.EmbOriginal), false);
        // PrepararGrillaBoletos hides this column, but the side can still be read with
        // CeldaInformacion(fila, 9).
        valor(10, QString::number(it.Servicio), false);
    }
    grdBoletos->SetReDraw(true);
}

// Index 0 removes the highlight and empties the list. Painting is turned off around both steps,
// and ResaltarTransaccion leaves it off because it restores the state it found.
void TableroPasajeros::ReiniciarInformacion()
{
    grdServicio1->SetRedraw(false);
    grdServicio2->SetRedraw(false);
    ResaltarTransaccion(0);
    MostrarInformacion(0, 0);
    grdServicio1->SetRedraw(true);
    grdServicio2->SetRedraw(true);
}

// Moves the highlight from the previous transaction to that of the item: items of the new one are
// drawn highlighted, those of the old one normally, and the rest are left alone. An invalid index
// counts as transaction 0, which only removes the old highlight.
void TableroPasajeros::ResaltarTransaccion(int indice)
{
    const qint32 nueva = Items.Valido(indice) ? Items[indice].Transaccion : 0;
    if (nueva == TransaccionResaltada)
        return;
    // Callers may already have painting off, so the state found is restored instead of simply
    // turning it on.
    const bool redibujaba1 = grdServicio1->Redraw();
    const bool redibujaba2 = grdServicio2->Redraw();
    grdServicio1->SetRedraw(false);
    grdServicio2->SetRedraw(false);
    for (int i = 1; i <= Items.Cantidad(); ++i) {
        const qint32 t = Items[i].Transaccion;
        if (nueva != 0 && t == nueva)
            DibujarItem(i, false, 0, true);
        else if (TransaccionResaltada != 0 && t == TransaccionResaltada)
            DibujarItem(i);
    }
    PintarButacasTransaccion(nueva);
    grdServicio1->SetRedraw(redibujaba1);
    grdServicio2->SetRedraw(redibujaba2);
    // Updated last, because the loop and PintarButacasTransaccion both read it as the transaction
    // to be cleared.
    TransaccionResaltada = nueva;
}

// Does on the deck plans what ResaltarTransaccion does on the grids: red for seats of the new
// transaction, their occupancy colour again for those of the old one. It has to run while
// TransaccionResaltada still holds the old value.
void TableroPasajeros::PintarButacasTransaccion(qint32 nueva)
{
    const QList<vaSpread*> pisos = {grdGrillaSuperior1, grdGrillaInferior1, grdGrillaSuperior2, grdGrillaInferior2};
    for (vaSpread* g : pisos)
        g->SetReDraw(false);
    for (int i = 1; i <= Items.Cantidad(); ++i) {
        const ItemTablero& it = Items[i];
        clsDistribucion* plano = Plano(it.Servicio);
        // Items without a seat, or whose side has no plan, have nothing to colour.
        if (it.Butaca <= 0 || !plano)
            continue;
        const QString butaca = QString::number(it.Butaca);
        if (nueva != 0 && it.Transaccion == nueva)
            plano->CambiarColorButaca(butaca, ColorAWindows(QColor(255, 0, 0)));
        else if (TransaccionResaltada != 0 && it.Transaccion == TransaccionResaltada)
            plano->CambiarColorButaca(butaca, ColorAWindows(ColorOcupacionButaca(it, butaca)));
    }
    for (vaSpread* g : pisos)
        g->SetReDraw(true);
}

// A seat with no row in the grid has no occupancy to work out, so it takes the background of the
// side's legend label.
QColor TableroPasajeros::ColorOcupacionButaca(const ItemTablero& item, const QString& butaca) const
{
    const GrillaPasajeros* g = Grilla(item.Servicio);
    const int fila = g ? FilaDeButaca(g, butaca) : 0;
    if (fila < 1)
        return (item.Servicio == 1 ? lblRefLibre : Label3)->palette().color(QPalette::Window);
    return ColorOcupacionFila(g, fila, item.Servicio);
}

// Takes a snapshot for the selections and the bin. IndiceItem leads back to the live item, and
// FilaParado records the row it occupies at this moment.
ItemTablero TableroPasajeros::CopiaDeItem(int indice) const
{
    ItemTablero copia = Items[indice];
    copia.IndiceItem = indice;
    copia.FilaParado = FilaDeItem(copia);
    return copia;
}

void TableroPasajeros::SeleccionarItems(GrillaPasajeros* g, bool origen, bool destino, bool transaccion, bool todos)
{
    const int lado = LadoDe(g);
    const int referencia = ItemDeGrilla(g);
    if (referencia == 0 || g->Row() < 1 || g->Col() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe estar situado sobre un pasaje, una reserva o stock"));
        return;
    }
    const ItemTablero r = Items[referencia];
    CriterioOrigen = origen ? r.Origen : QString();
    CriterioDestino = destino ? r.Destino : QString();
    CriterioTransaccion = transaccion ? QString::number(r.Transaccion) : QStringLiteral("0");
    // Remembered until the end because QuitarSeleccion enables fraInfo again; disabling it earlier
    // would have no lasting effect.
    bool apagarInformacion = false;
    if (UsoTablero != Uso::Vinculacion && !optInfoNada->isChecked()) {
        optInfoNada->setChecked(true);
        apagarInformacion = true;
    }
    g->SetRedraw(false);
    QuitarSeleccion(g, false);
    const qint32 criterioTransaccion = CriterioTransaccion.toInt();
    QVector<ItemTablero>& seleccion = Seleccion(lado);
    for (int i = 1; i <= Items.Cantidad(); ++i) {
        const ItemTablero& it = Items[i];
        // Tickets match any other ticket, even of a different Tipo; reservations and stock need
        // the same Tipo.
        const bool mismoGrupo = r.EsBoleto() ? it.EsBoleto() : it.Tipo == r.Tipo;
        if (!mismoGrupo || it.Servicio != lado)
            continue;
        if (!todos
            && !((CriterioOrigen.isEmpty() || CriterioOrigen == it.Origen)
                 && (CriterioDestino.isEmpty() || CriterioDestino == it.Destino)
                 && (criterioTransaccion == 0 || criterioTransaccion == it.Transaccion)))
            continue;
        seleccion.append(CopiaDeItem(i));
        DibujarItem(i, false, 0, true);
    }
    if (!seleccion.isEmpty()) {
        HaySeleccion(lado) = true;
        // Packing is disabled meanwhile: it moves items to other seats, and the selection holds
        // copies with the seat and row they had.
        MenuGrilla& m = Menu(lado);
        m.Quitar->setEnabled(true);
        m.AmontonarArriba->setEnabled(false);
        m.AmontonarAbajo->setEnabled(false);
    }
    // The panel stays off while the selection lasts.
    if (apagarInformacion)
        fraInfo->setEnabled(false);
    g->SetRedraw(true);
}

// Draws the selected items normally and returns the menu to its state without a selection. Callers
// that already hold painting off pass false for repintar, so that it is not turned on too early.
void TableroPasajeros::QuitarSeleccion(GrillaPasajeros* g, bool repintar)
{
    const int lado = LadoDe(g);
    if (repintar)
        g->SetRedraw(false);
    QVector<ItemTablero>& seleccion = Seleccion(lado);
    for (const ItemTablero& copia : std::as_const(seleccion))
        DibujarItem(copia.IndiceItem);
    seleccion.clear();
    HaySeleccion(lado) = false;
    MenuGrilla& m = Menu(lado);
    m.Quitar->setEnabled(false);
    m.AmontonarArriba->setEnabled(true);
    m.AmontonarAbajo->setEnabled(true);
    if (repintar)
        g->SetRedraw(true);
    if (UsoTablero != Uso::Vinculacion)
        fraInfo->setEnabled(true);
}

// Fills the gaps of each seat with items from other seats. With adelante the rows run from first
// to last and items come from higher seat numbers; without it they run from last to first and
// items come from lower ones.
void TableroPasajeros::Amontonar(int lado, GrillaPasajeros* g, bool adelante)
{
    // While this is set Hover does nothing, so pointer moves cannot change the current cell during
    // the work.
    Amontonando = true;
    if (UsoTablero != Uso::Vinculacion)
        optInfoNada->setChecked(true);
    g->SetRedraw(false);
    const int ultimaFila = g->Rows() - 1;
    for (int paso = 0; paso < ultimaFila; ++paso) {
        // With 5 data rows the order is 1 to 5, or 5 to 1.
        const int fila = adelante ? 1 + paso : ultimaFila - paso;
        const QString butaca = g->Texto(fila, 0).trimmed();
        // A row with no seat in column 0 offers no place to fill.
        if (butaca.isEmpty())
            continue;
        const int ultimaCol = g->Cols() - 1;
        int inicio = -1;
        // A gap opens at the first empty cell and closes at the next occupied one or at the last
        // column. With 9 as the last column and text only in column 5, the gaps are 2 to 4 and 6
        // to 9.
        for (int c = 2; c <= ultimaCol; ++c) {
            const bool vacia = g->Texto(fila, c).trimmed().isEmpty();
            if (vacia && inicio < 0)
                inicio = c;
            if (inicio < 0 || (vacia && c < ultimaCol))
                continue;
            const int fin = vacia ? c : c - 1;
            const int desde = inicio;
            inicio = -1;
            // A gap of one column is passed over. After a fill the row has changed and is scanned
            // again; this ends, because an item moved to this seat is no longer a candidate for
            // it.
            if (fin > desde
                && AmontonarEnTramo(ParadaDeColumna(g, desde), ParadaDeColumna(g, fin), butaca, desde, fin, g, lado,
                                    adelante))
                c = 1;   // the row again from column 2
        }
    }
    g->SetRedraw(true);
    Amontonando = false;
}

// Moves one item into the gap and tells whether it did. The first pass wants an item with exactly
// the gap's origin and destination; only if there is none does the second take the first that fits
// inside, such as one over columns 4 to 6 for a gap from 3 to 8.
bool TableroPasajeros::AmontonarEnTramo(const QString& paradaDesde, const QString& paradaHasta, const QString& butaca,
                                        int col1, int col2, GrillaPasajeros* g, int lado, bool adelante)
{
    const int numero = butaca.trimmed().toInt();
    // For seat 12 with adelante, an item in seat 15 qualifies and one in seat 9 does not; items
    // without a seat never do.
    auto candidato = [&](const ItemTablero& it) {
        return it.Servicio == lado && it.Butaca > 0 && QString::number(it.Butaca) != butaca.trimmed()
               && (adelante ? it.Butaca > numero : it.Butaca < numero);
    };
    int elegido = 0;
    for (int i = 1; i <= Items.Cantidad() && !elegido; ++i)
        if (candidato(Items[i]) && Items[i].Origen.trimmed() == paradaDesde.trimmed()
            && Items[i].Destino.trimmed() == paradaHasta.trimmed())
            elegido = i;
    for (int i = 1; i <= Items.Cantidad() && !elegido; ++i)
        if (candidato(Items[i]) && Items[i].ColumnaDesde >= col1 && Items[i].ColumnaHasta <= col2)
            elegido = i;
    if (!elegido)
        return false;
    ItemTablero& it = Items[elegido];
    const QString anterior = QString::number(it.Butaca);
    // The old row is looked up before Butaca changes, as the item no longer leads to it
    // afterwards.
    const int filaAnterior = FilaDeButaca(g, anterior);
    it.ColumnaDesdeAnterior = it.ColumnaDesde;
    it.ColumnaHastaAnterior = it.ColumnaHasta;
    it.Butaca = numero;
    DibujarItem(elegido, true, filaAnterior, false, g);
    g->Refrescar();
    ColorearPlano(lado == 1, true, butaca.trimmed(), anterior);
    return true;
}

// Finds the grid through Servicio, so it must be called before an item sent to the bin has that
// field set to 0.
void TableroPasajeros::BorrarCeldasItem(const ItemTablero& item)
{
    GrillaPasajeros* g = Grilla(item.Servicio);
    if (g)
        g->Vaciar(FilaDeItem(item), item.ColumnaDesde, item.ColumnaHasta);
}

void TableroPasajeros::ActualizarPapelera()
{
    picPapelera->setPixmap(Papelera.isEmpty() ? imgPapeleraVacia : imgPapeleraLlena);
    lblPapeleraCantidad->setText(QString::number(Papelera.size()));
}

// Accepts items from grdServicio1 only: the whole selection if there is one, otherwise the item in
// the current cell. Each is copied to the bin and then taken off the grid.
void TableroPasajeros::picPapelera_DragDrop(QWidget* origen)
{
    if (origen == grdServicio2) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Solo pueden pasar aqui pasajes del servicio seleccionado originalmente"));
        return;
    }
    if (origen != grdServicio1) {
        ActualizarPapelera();
        return;
    }
    GrillaPasajeros* g = grdServicio1;
    g->SetRedraw(false);
    // Indices are collected first, so the loop works on the live items and not on the copies held
    // by the selection.
    QVector<int> tomados;
    if (!HaySeleccion1) {
        const int indice = ItemDeGrilla(g);
        if (indice == 0) {
            g->SetRedraw(true);
            return;
        }
        tomados.append(indice);
    } else {
        for (const ItemTablero& copia : std::as_const(Seleccion1))
            tomados.append(copia.IndiceItem);
    }
    for (int indice : std::as_const(tomados)) {
        ItemTablero& it = Items[indice];
        // The bin keeps the item as it stands now.
        Papelera.append(CopiaDeItem(indice));
        // An item without a seat has a row of its own, which is removed whole. The rows below move
        // up by one, so SubirFilasParados is told which one went: of two items in rows 20 and 22,
        // the second is in 21 once the first is gone.
        if (it.Butaca < 1) {
            const int fila = it.FilaParado;
            g->QuitarFila(fila);
            it.Servicio = 0;
            SubirFilasParados(1, fila);
        } else {
            // The cells are cleared while Servicio still names the grid; after the next line they
            // could not be found.
            BorrarCeldasItem(it);
            it.Servicio = 0;
            ColorearPlano(true);
        }
        g->Refrescar();
    }
    // Shows the first item added by this drop: with 5 in the bin after dropping 2, that is
    // position 3, counting from 0.
    if (UsoTablero != Uso::Vinculacion)
        MostrarInformacion(Papelera[Papelera.size() - tomados.size()].Transaccion,
                           Papelera[Papelera.size() - tomados.size()].IndiceItem);
    // Emptied beforehand so that QuitarSeleccion does not draw the binned items again; it then
    // only resets the flag, the menu and the information frame.
    Seleccion1.clear();
    QuitarSeleccion(g, false);
    g->SetRedraw(true);
    ActualizarPapelera();
}
