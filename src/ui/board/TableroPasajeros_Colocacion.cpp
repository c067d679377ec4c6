/*
 * Moves passengers between the bin and the two grids or between seats, and builds the calls that
 * save the result. Group moves check the stops, reserve rows for copies by painting marks, wipe
 * the marks and then place the real items, so a failed check leaves Items unchanged. Trasladar
 * does the placing between sides, and ReubicarEnServicio changes a seat within one service. Column
 * spans come from SpanEn, which reservation and placement must call with the same Tramo.
 * LoteTraspaso finally turns the state of Items into one ordered batch.
 */
#include "TableroPasajeros.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>

#include "GrillaPasajeros.h"
#include "app/Llamada.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace TableroPasajeros_ColocacionInterno {

const QString kSinEspacio = QStringLiteral("No hay espacio para todos los pasajes seleccionados");
// Begins with a space because it is appended to the sentence above.
const QString kRespetando = QStringLiteral(" respetando la ubicación");
const QString kOrigen = QStringLiteral("No puede modificar el origen de un pasaje");
const QString kDestino = QStringLiteral("No puede modificar el destino de un pasaje");

// Turns a grid's painting off for a scope and on again at every exit.
class SinPintar {
public:
    explicit SinPintar(std::initializer_list<GrillaPasajeros*> grillas) : m_grillas(grillas)
    {
        for (GrillaPasajeros* g : m_grillas)
            g->SetRedraw(false);
    }
    ~SinPintar()
    {
        for (GrillaPasajeros* g : m_grillas)
            g->SetRedraw(true);
    }
    // A copy would turn painting on again when it ended, while the first object still needed it
    // off.
    SinPintar(const SinPintar&) = delete;
    SinPintar& operator=(const SinPintar&) = delete;

private:
    QVector<GrillaPasajeros*> m_grillas;
};

} // namespace TableroPasajeros_ColocacionInterno
} // namespace

// Reseating always tries to keep seat numbers, whatever the check box says.
bool TableroPasajeros::RespetarUbicacion() const
{
    return UsoTablero == Uso::Reubicacion || chkRespetarUbicacion->isChecked();
}

// Finds the columns a journey takes on a grid. Venta looks for the sold stops first and the
// current ones second, Actual the other way round. A stop the grid lacks becomes the end of the
// route: with 4 stops and 9 columns, the origin falls back to 2 and the destination to 7.
bool TableroPasajeros::SpanEn(const ItemTablero& item, const GrillaPasajeros* g, Tramo tramo, int* desde,
                              int* hasta) const
{
    const bool venta = tramo == Tramo::Venta;
    int d = ColumnaDeParada(g, venta ? item.OrigenOriginal : item.Origen, true);
    if (d == 0)
        d = ColumnaDeParada(g, venta ? item.Origen : item.OrigenOriginal, true);
    if (d == 0)
        d = 2;
    int h = ColumnaDeParada(g, venta ? item.DestinoOriginal : item.Destino, false);
    if (h == 0)
        h = ColumnaDeParada(g, venta ? item.Destino : item.DestinoOriginal, false);
    if (h == 0)
        h = g->Cols() - 2;
    // Stops in the other order on this service: the whole journey.
    if (d > h) {
        // Equal stops land here too: from stop 2 to stop 2 gives 4 and 3.
        d = 2;
        h = g->Cols() - 2;
    }
    *desde = d;
    *hasta = h;
    // False means the grid has fewer than two stops: with one stop and 3 columns the span would be
    // 2 to 1.
    return d <= h;
}

// When places are to be kept, a row qualifies only if its label is the passenger's own seat
// number; otherwise free cells are enough.
bool TableroPasajeros::FilaLibre(int fila, int col1, int col2, const GrillaPasajeros* g, qint32 butaca) const
{
    if (RespetarUbicacion() && g->Texto(fila, 0).trimmed() != QString::number(butaca))
        return false;
    return CeldasLibres(fila, col1, col2, g);
}

// Reservation marks count as taken as well, which keeps two copies of one group from receiving the
// same cells.
bool TableroPasajeros::CeldasLibres(int fila, int col1, int col2, const GrillaPasajeros* g) const
{
    for (int c = col1; c <= col2; ++c)
        if (!g->Texto(fila, c).trimmed().isEmpty())
            return false;
    return true;
}

// Marks the first row that suits the copy and writes that row's seat into the copy, not into
// Items. Later copies then see the cells as taken. On failure the copy keeps its seat and no mark
// is painted.
bool TableroPasajeros::ReservarFila(ItemTablero& copia, GrillaPasajeros* g, Tramo tramo)
{
    int desde = 0, hasta = 0;
    if (!SpanEn(copia, g, tramo, &desde, &hasta))
        return false;
    for (int f = 1; f < g->Rows(); ++f) {
        // The first row without a label ends the search, since seatless rows follow the seats.
        const QString butaca = g->Texto(f, 0).trimmed();
        if (butaca.isEmpty())
            break;
        if (FilaLibre(f, desde, hasta, g, copia.Butaca)) {
            g->Pintar(f, desde, hasta, GrillaPasajeros::kMarca, ColorMarcaReserva);
            copia.Butaca = butaca.toInt();
            return true;
        }
    }
    return false;
}

void TableroPasajeros::BorrarMarcas(GrillaPasajeros* g)
{
    for (int f = 1; f < g->Rows(); ++f)
        for (int c = 1; c < g->Cols(); ++c)
            if (g->Valor(f, c) == GrillaPasajeros::kMarca && g->Fondo(f, c) == ColorMarcaReserva)
                g->Vaciar(f, c, c);
}

// Reserves for the whole group or for nobody: one failure wipes the marks already painted.
// Seatless copies are skipped, as they will get a new row. After success the marks stay until the
// caller removes them, and the seats in copias may have changed, so pass a copy of the list.
bool TableroPasajeros::ReservarTodas(QVector<ItemTablero>& copias, GrillaPasajeros* g, Tramo tramo)
{
    for (ItemTablero& copia : copias) {
        if (copia.Butaca > 0 && !ReservarFila(copia, g, tramo)) {
            BorrarMarcas(g);
            return false;
        }
    }
    return true;
}

// Works in two passes. First the passengers whose own seat is free get it; then the others take
// the remaining seats, starting at the row where the group was dropped. In a single pass a
// displaced passenger could take a seat that belongs to a later one.
bool TableroPasajeros::ReservarEnReubicacion(QVector<ItemTablero>& copias, GrillaPasajeros* g, int filaSoltada)
{
    // Holds pointers into copias, which must not grow or shrink until the second pass is done.
    QList<ItemTablero*> sinSuButaca;
    for (ItemTablero& copia : copias)
        if (copia.Butaca > 0 && !ReservarFila(copia, g, Tramo::Venta))
            sinSuButaca << &copia;
    // Counts the labelled rows from the top, which are the seats; seatless rows come after them.
    int filasButacas = 0;
    while (filasButacas + 1 < g->Rows() && !g->Texto(filasButacas + 1, 0).trimmed().isEmpty())
        ++filasButacas;
    // A drop outside the seat rows starts the search at the first seat.
    const int primera = filaSoltada >= 1 && filaSoltada <= filasButacas ? filaSoltada : 1;
    for (ItemTablero* copia : sinSuButaca) {
        int desde = 0, hasta = 0;
        bool reservada = false;
        if (SpanEn(*copia, g, Tramo::Venta, &desde, &hasta)) {
            for (int i = 0; i < filasButacas && !reservada; ++i) {
                // Goes round once through the seats. With 40 seats and a drop on row 39, the rows
                // tried are 39, 40, 1, 2 and so on up to 38. Without seats the loop does not run,
                // so there is no division by zero.
                const int f = (primera - 1 + i) % filasButacas + 1;
                if (CeldasLibres(f, desde, hasta, g)) {
                    g->Pintar(f, desde, hasta, GrillaPasajeros::kMarca, ColorMarcaReserva);
                    copia->Butaca = g->Texto(f, 0).trimmed().toInt();
                    reservada = true;
                }
            }
        }
        if (!reservada) {
            BorrarMarcas(g);
            return false;
        }
    }
    return true;
}

QString TableroPasajeros::MensajeSinEspacio() const
{
    using namespace TableroPasajeros_ColocacionInterno;
    return RespetarUbicacion() ? kSinEspacio + kRespetando : kSinEspacio;
}

// Checks the bin against a grid before anything is marked, and stops at the first passenger that
// does not fit, with a message. Sold stops are looked up first, current ones second. When
// reseating, both ends must exist; otherwise a missing end is accepted if the service lets it
// change, and SpanEn then puts the end of the route in its place.
bool TableroPasajeros::ValidarPapelera(const GrillaPasajeros* g)
{
    using namespace TableroPasajeros_ColocacionInterno;
    const bool reubicacion = UsoTablero == Uso::Reubicacion;
    for (const ItemTablero& copia : Papelera) {
        int desde = ColumnaDeParada(g, copia.OrigenOriginal, true);
        if (desde == 0)
            desde = ColumnaDeParada(g, copia.Origen, true);
        int hasta = ColumnaDeParada(g, copia.DestinoOriginal, false);
        if (hasta == 0)
            hasta = ColumnaDeParada(g, copia.Destino, false);
        QString motivo;
        if (desde == 0 && (reubicacion || !CambiaOrigen))
            motivo = kOrigen;
        else if (hasta == 0 && (reubicacion || !CambiaDestino))
            motivo = kDestino;
        else if (reubicacion && g == grdServicio2 && hasta < desde)
            motivo = QStringLiteral("No puede modificar el sentido de un pasaje");
        if (!motivo.isEmpty()) {
            FuncionesVarias::MostrarMensaje(motivo);
            return false;
        }
    }
    return true;
}

bool TableroPasajeros::ValidarCambioOrigenDestino()
{
    using namespace TableroPasajeros_ColocacionInterno;
    // With both changes permitted, a missing stop is no obstacle.
    if (CambiaOrigen && CambiaDestino)
        return true;
    for (const ItemTablero& copia : Seleccion2) {
        if (!CambiaOrigen && ColumnaDeParada(grdServicio1, copia.Origen, true) == 0) {
            FuncionesVarias::MostrarMensaje(kOrigen);
            return false;
        }
        if (!CambiaDestino && ColumnaDeParada(grdServicio1, copia.Destino, false) == 0) {
            FuncionesVarias::MostrarMensaje(kDestino);
            return false;
        }
    }
    return true;
}

// True when both current stops of each selected item exist on the grid and the origin column lies
// before the destination column.
bool TableroPasajeros::ValidarSentidoSeleccion(const GrillaPasajeros* g) const
{
    for (const ItemTablero& copia : Seleccion2) {
        const int desde = ColumnaDeParada(g, copia.Origen, true);
        const int hasta = ColumnaDeParada(g, copia.Destino, false);
        if (desde < 1 || hasta < 1 || desde >= hasta)
            return false;
    }
    return true;
}

int TableroPasajeros::ContarParados(int lado) const
{
    int n = 0;
    for (int i = 1; i <= Items.Cantidad(); ++i)
        if (Items[i].Servicio == lado && Items[i].EsParado)
            ++n;
    return n;
}

// Only warns: the passengers stay where they were placed. A count equal to the limit passes
// silently.
void TableroPasajeros::ControlarParados(int lado)
{
    if (lado != 1 && lado != 2)
        return;
    const int n = ContarParados(lado);
    const int limite = lado == 1 ? ParadosMaximo1 : ParadosMaximo2;
    if (n <= limite)
        return;
    FuncionesVarias::MostrarMensaje(
        QStringLiteral("Ha sobrepasado la cantidad de parados permitidos para este servicio.\r\n\r\n"
                       "Cantidad de parados: %1\r\nCantidad parados permitidos: %2")
            .arg(n)
            .arg(limite));
}

// Moves one item to a side and redraws it. Old grid, row and columns are noted before the fields
// change, as DibujarItem needs them to erase. An item whose Servicio does not lead to a grid is
// painted without erasing. Stops are rewritten from the header, so a fallback column really
// changes origin or destination. The caller has already made sure that the cells are free.
void TableroPasajeros::Trasladar(int indice, int lado, int desde, int hasta, qint32 butaca, const QString& embarque,
                                 const QDateTime& fecha)
{
    ItemTablero& it = Items[indice];
    GrillaPasajeros* anterior = Grilla(it.Servicio);
    const int filaAnterior = FilaDeItem(it);
    const int ladoAnterior = it.Servicio;
    GrillaPasajeros* g = Grilla(lado);
    const ClaveServicio& destino = Servicio(lado);
    it.Empresa = ItemTablero::Fijo(destino.Empresa, 3);
    it.CodigoServicio = ItemTablero::Fijo(destino.Codigo, 4);
    it.FechaServicio = fecha;
    it.Servicio = lado;
    it.Origen = ItemTablero::Fijo(ParadaDeColumna(g, desde), 3);
    it.Destino = ItemTablero::Fijo(ParadaDeColumna(g, hasta), 3);
    it.Embarque = embarque;
    it.ColumnaDesdeAnterior = it.ColumnaDesde;
    it.ColumnaHastaAnterior = it.ColumnaHasta;
    it.ColumnaDesde = desde;
    it.ColumnaHasta = hasta;
    const bool marcado = ModoInformacion() == 1;
    // butaca matters just for seated passengers; a seatless one stays seatless and moves to a new
    // bottom row.
    if (it.Butaca > 0) {
        it.ButacaAnterior = it.Butaca;
        it.Butaca = butaca;
        DibujarItem(indice, anterior != nullptr, filaAnterior, marcado, anterior);
        return;
    }
    it.FilaParado = AgregarFilaParado(g);
    DibujarItem(indice, false, 0, marcado);
    // The row it leaves goes, and the seatless rows below it move up.
    if (anterior && filaAnterior > 0) {
        // The new row is added before the old one goes, so on one grid the moved item must shift
        // as well. Leaving row 43 of 45, it gets 46 and ends at 45 after the removal.
        anterior->QuitarFila(filaAnterior);
        SubirFilasParados(ladoAnterior, filaAnterior);
    }
}

// Places the bin on a grid, the whole group or nobody. Returns false when the bin is empty, a
// check fails or the user refuses the quality; the bin then keeps its contents for another try.
bool TableroPasajeros::VaciarPapeleraEnGrilla(GrillaPasajeros* g, int lado, int filaSoltada)
{
    using namespace TableroPasajeros_ColocacionInterno;
    if (Papelera.isEmpty())
        return false;
    SinPintar sinPintar({g});
    if (!ValidarPapelera(g))
        return false;
    // Side 1 takes its own items back on their stops; side 2 on the sale's.
    const Tramo tramo = lado == 1 ? Tramo::Actual : Tramo::Venta;
    // Reservation writes the new seats into these copies, while Items keeps the old ones for the
    // comparison of qualities below.
    QVector<ItemTablero> copias = Papelera;
    const bool reubicacion = UsoTablero == Uso::Reubicacion;
    if (reubicacion ? !ReservarEnReubicacion(copias, g, filaSoltada) : !ReservarTodas(copias, g, tramo)) {
        FuncionesVarias::MostrarMensaje(MensajeSinEspacio());
        return false;
    }
    // One confirmation covers the group: the first passenger whose quality changes asks, and after
    // a yes the loop ends.
    if (MultiCalidad()) {
        for (const ItemTablero& copia : copias) {
            // The reseating keeps each seat number: only a seat it had to change asks.
            if (copia.Butaca <= 0 || (reubicacion && copia.Butaca == Items[copia.IndiceItem].Butaca))
                continue;
            const QString anterior = QString::number(Items[copia.IndiceItem].Butaca);
            if (CalidadDeButaca(1, anterior) == CalidadDeButaca(lado, QString::number(copia.Butaca)))
                continue;
            GrillaPasajeros* foco = reubicacion ? grdServicio2 : grdServicio1;
            if (!ConfirmarCalidad(1, anterior, lado, QString::number(copia.Butaca), foco)) {
                // This exit comes after a successful reservation, so the marks are still on the
                // grid and have to go.
                BorrarMarcas(g);
                return false;
            }
            break;
        }
    }
    // Marks go before the first real placement, as they would otherwise remain around the
    // passengers.
    BorrarMarcas(g);

    bool paradoColocado = false;
    for (const ItemTablero& copia : copias) {
        ItemTablero& it = Items[copia.IndiceItem];
        int desde = 0, hasta = 0;
        // The same tramo as in the reservation, so the item takes the cells that were marked for
        // it.
        SpanEn(it, g, tramo, &desde, &hasta);
        const QString origen = ParadaDeColumna(g, desde);
        if (lado == 1) {
            it.OrigenAnterior = it.Origen;
            it.DestinoAnterior = it.Destino;
        }
        // Type B takes the hour of the stop where it now boards; the other types are left without
        // one.
        const QString embarque = it.Tipo == QLatin1String("B") ? EmbarqueDeParada(lado, origen) : QString();
        // From the bin: nothing to erase.
        it.Servicio = 0;
        Trasladar(copia.IndiceItem, lado, desde, hasta, copia.Butaca, embarque, Servicio(lado).Fecha);
        if (copia.Butaca <= 0 && copia.EsParado)
            paradoColocado = true;
        g->Refrescar();
        if (copia.Butaca > 0)
            ColorearPlano(lado == 1);
    }
    MostrarInformacion(copias.first().Transaccion, copias.first().IndiceItem);
    Papelera.clear();
    ActualizarPapelera();
    QuitarSeleccion(grdServicio1, false);
    if (paradoColocado && UsoTablero != Uso::Reubicacion)
        ControlarParados(lado);
    return true;
}

// Ends a completed transfer: selection and flags are dropped, and the menu and information box
// return to their unselected state.
void TableroPasajeros::TerminarSeleccionColocada()
{
    Seleccion2.clear();
    HaySeleccion1 = false;
    HaySeleccion2 = false;
    mnuPop2.Quitar->setEnabled(false);
    mnuPop2.AmontonarAbajo->setEnabled(true);
    mnuPop2.AmontonarArriba->setEnabled(true);
    fraInfo->setEnabled(true);
}

// Moves the selection of side 2 to side 1 by its sold stops. The type of the first selected item
// decides which check the group gets: R and S need both stops in order, tickets depend on the
// permissions to change them. A failure removes the selection and moves nobody.
bool TableroPasajeros::PasarSeleccionAGrilla1()
{
    TableroPasajeros_ColocacionInterno::SinPintar sinPintar({grdServicio1, grdServicio2});
    if (!Seleccion2.isEmpty()) {
        const ItemTablero& primera = Seleccion2.first();
        bool valida = true;
        if (primera.Tipo == QLatin1String("R") || primera.Tipo == QLatin1String("S")) {
            valida = ValidarSentidoSeleccion(grdServicio1);
            if (!valida)
                FuncionesVarias::MostrarMensaje(QStringLiteral("Para pasar reservas o stock debe existir el origen y el destino \r\n"
                                                               "(y en el mismo sentido) de todo lo seleccionado"));
        } else if (primera.EsBoleto()) {
            valida = ValidarCambioOrigenDestino();
        }
        if (!valida) {
            QuitarSeleccion(grdServicio2, false);
            return false;
        }
    }
    QVector<ItemTablero> copias = Seleccion2;
    if (!ReservarTodas(copias, grdServicio1, Tramo::Venta)) {
        FuncionesVarias::MostrarMensaje(MensajeSinEspacio());
        QuitarSeleccion(grdServicio2, false);
        return false;
    }
    BorrarMarcas(grdServicio1);
    bool paradoMovido = false;
    for (const ItemTablero& copia : copias) {
        ItemTablero& it = Items[copia.IndiceItem];
        int desde = 0, hasta = 0;
        SpanEn(it, grdServicio1, Tramo::Venta, &desde, &hasta);
        const QString origen = ParadaDeColumna(grdServicio1, desde);
        it.OrigenAnterior = it.Origen;
        it.DestinoAnterior = it.Destino;
        // Unlike placement from the bin, types other than B keep the hour they had.
        const QString embarque = it.Tipo == QLatin1String("B") ? EmbarqueDeParada(1, origen) : it.Embarque;
        Trasladar(copia.IndiceItem, 1, desde, hasta, copia.Butaca, embarque, Servicio1.Fecha);
        if (copia.Butaca <= 0 && copia.EsParado)
            paradoMovido = true;
        grdServicio1->Refrescar();
        grdServicio2->Refrescar();
        // On side 1 just the seat now taken has changed. On side 2 the plan is redone whole.
        ColorearPlano(true, true, QString::number(it.Butaca), QString::number(it.Butaca));
        ColorearPlano(false);
    }
    TerminarSeleccionColocada();
    if (paradoMovido)
        ControlarParados(1);
    return true;
}

// Moves the selection to side 2 by its current stops, not the sold ones. Types R and S need both
// stops in order. When there is no room, the selection is dropped without a message and false is
// returned.
bool TableroPasajeros::PasarSeleccionAGrilla2()
{
    TableroPasajeros_ColocacionInterno::SinPintar sinPintar({grdServicio1, grdServicio2});
    if (!Seleccion2.isEmpty()) {
        const ItemTablero& primera = Seleccion2.first();
        if ((primera.Tipo == QLatin1String("R") || primera.Tipo == QLatin1String("S"))
            && !ValidarSentidoSeleccion(grdServicio2)) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Para pasar reservas o stock debe existir el origen y el destino \r\n"
                                                           "(y en el mismo sentido) de todo lo seleccionado"));
            QuitarSeleccion(grdServicio2, false);
            return false;
        }
    }
    QVector<ItemTablero> copias = Seleccion2;
    // The room search and the placement take one and the same span.
    if (!ReservarTodas(copias, grdServicio2, Tramo::Actual)) {
        Seleccion2.clear();
        return false;
    }
    BorrarMarcas(grdServicio2);
    for (const ItemTablero& copia : copias) {
        ItemTablero& it = Items[copia.IndiceItem];
        int desde = 0, hasta = 0;
        SpanEn(it, grdServicio2, Tramo::Actual, &desde, &hasta);
        const QString origen = ParadaDeColumna(grdServicio2, desde);
        it.OrigenAnterior = it.Origen;
        it.DestinoAnterior = it.Destino;
        const QString embarque = it.Tipo == QLatin1String("B") ? EmbarqueDeParada(1, origen) : it.Embarque;
        // Kept before Trasladar replaces the seat, to recolour the one left on side 1.
        const QString butacaAnterior = QString::number(it.Butaca);
        // The item gets the placeholder date instead of the date of side 2.
        Trasladar(copia.IndiceItem, 2, desde, hasta, copia.Butaca, embarque, SinFecha());
        grdServicio1->Refrescar();
        grdServicio2->Refrescar();
        ColorearPlano(true, true, butacaAnterior, butacaAnterior);
        ColorearPlano(false);
    }
    TerminarSeleccionColocada();
    return true;
}

// Stands for no date, yet is itself a valid QDateTime, so the isValid test in FilaLote lets it
// through unchanged.
QDateTime TableroPasajeros::SinFecha() { return QDateTime(QDate(1900, 1, 1), QTime(0, 0)); }

// Judges one row chosen by the user: it must be a seat row and free over the whole span. Seatless
// rows and the header are refused.
bool TableroPasajeros::FilaDisponible(const GrillaPasajeros* g, int fila, int desde, int hasta) const
{
    if (fila < 1 || fila >= g->Rows() || g->Texto(fila, 0).trimmed().isEmpty())
        return false;
    for (int c = desde; c <= hasta; ++c)
        if (!g->Texto(fila, c).trimmed().isEmpty())
            return false;
    return true;
}

// Row 0 leaves the grid's current cell alone, as for a seatless passenger whose row was not
// chosen.
void TableroPasajeros::MostrarMovido(GrillaPasajeros* g, int indice, int fila)
{
    const ItemTablero& it = Items[indice];
    if (fila > 0) {
        g->SetRow(fila);
        g->SetCol(it.ColumnaDesde);
    }
    MostrarInformacion(it.Transaccion, indice);
    if (ModoInformacion() == 1)
        PintarButacasTransaccion(it.Transaccion);
    g->setFocus();
}

// Moves one item to side 2 with stops given by the caller. Those are written after Trasladar,
// which fills them from the header. otraButaca1 is a second seat of side 1 to recolour along with
// the one left behind.
void TableroPasajeros::PasarItemAlLado2(int indice, int fila, int desde, int hasta, const QString& butaca,
                                        const QString& origen, const QString& destino, const QString& embarque,
                                        const QString& otraButaca1)
{
    ItemTablero& it = Items[indice];
    const bool sentado = it.Butaca > 0;
    const QString butacaAnterior = QString::number(it.Butaca);
    {
        // The inner block ends the painting pause before MostrarMovido sets the current cell and
        // the focus.
        TableroPasajeros_ColocacionInterno::SinPintar sinPintar({grdServicio1, grdServicio2});
        Trasladar(indice, 2, desde, hasta, butaca.toInt(), embarque, Servicio2.Fecha);
        it.Origen = origen;
        it.Destino = destino;
        if (sentado) {
            ColorearPlano(true, true, butacaAnterior, otraButaca1);
            ColorearPlano(false, true, butaca, butaca);
        }
    }
    MostrarMovido(grdServicio2, indice, sentado ? fila : 0);
}

// Changes the seat within one service and keeps the journey. Only seated items qualify. Dropping
// an item on its own row is refused too, since its own cells count as taken.
bool TableroPasajeros::ReubicarEnServicio(GrillaPasajeros* g, int fila)
{
    const int lado = LadoDe(g);
    const int indice = ItemDeGrilla(g);
    if (fila < 1 || indice == 0 || Items[indice].Butaca <= 0)
        return false;
    ItemTablero& it = Items[indice];
    if (!FilaDisponible(g, fila, it.ColumnaDesde, it.ColumnaHasta))
        return false;
    const QString anterior = QString::number(it.Butaca);
    const QString nueva = g->Texto(fila, 0).trimmed();
    if (!ConfirmarCalidad(lado, anterior, lado, nueva, g))
        return false;
    // Starts after the question to the user, so the grid still paints while the message is open.
    TableroPasajeros_ColocacionInterno::SinPintar sinPintar({g});
    // Read while the item still has its old seat; afterwards FilaDeItem would give the new row.
    const int filaAnterior = FilaDeItem(it);
    it.Butaca = nueva.toInt();
    // The journey does not change, so the cells to erase are the same columns in the old row.
    it.ColumnaDesdeAnterior = it.ColumnaDesde;
    it.ColumnaHastaAnterior = it.ColumnaHasta;
    DibujarItem(indice, true, filaAnterior, ModoInformacion() == 1, g);
    ColorearPlano(lado == 1, true, nueva, anterior);
    MostrarMovido(g, indice, fila);
    return true;
}

// Builds the call that stores one item. The parameters go by position, so their order must not
// change. With servicioFijo that service is sent both as the present one and as the one loaded;
// without it the item's own two are sent.
Llamada TableroPasajeros::FilaLote(const QString& procedimiento, const QString& empresaEnvia, const ItemTablero& it,
                                   const ClaveServicio* servicioFijo)
{
    auto fecha = [](const QDateTime& f) { return f.isValid() ? f : SinFecha(); };
    Llamada fila(procedimiento);
    fila.Texto(empresaEnvia).Entero(it.Numero).Texto(it.Tipo);
    if (servicioFijo)
        fila.Texto(servicioFijo->Empresa).FechaHora(servicioFijo->Fecha).Texto(servicioFijo->Codigo);
    else
        fila.Texto(it.Empresa).FechaHora(fecha(it.FechaServicio)).Texto(it.CodigoServicio);
    fila.Entero(it.Butaca);
    if (servicioFijo)
        fila.Texto(servicioFijo->Empresa).FechaHora(servicioFijo->Fecha).Texto(servicioFijo->Codigo);
    else
        fila.Texto(it.EmpresaCarga).FechaHora(fecha(it.FechaServicioCarga)).Texto(it.CodigoServicioCarga);
    fila.Entero(it.ButacaOriginal).Texto(it.Origen).Texto(it.Destino).Texto(it.OrigenOriginal).Texto(it.DestinoOriginal);
    // The hour is kept as text and read day first. If it cannot be read, an empty text holds its
    // place among the parameters.
    const QDateTime embarque = LeerFecha(it.EmbOriginal, false);
    if (embarque.isValid())
        fila.FechaHora(embarque);
    else
        fila.Texto(QString());
    fila.Entero(it.Item);
    return fila;
}

// Builds the batch in the order it depends on: clear the temporary rows, insert one per item,
// whether moved or not, and then call the procedure named in alta on them.
LoteLlamadas TableroPasajeros::LoteTraspaso(const QString& empresaEnvia, const QString& usuario, const QString& forma,
                                            const QString& alta) const
{
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Revoleo_Tmp_Del"));
    for (int i = 1; i <= Items.Cantidad(); ++i)
        lote << FilaLote(QStringLiteral("Servicios_Revoleo_Tmp_Ins2"), empresaEnvia, Items[i]);
    Llamada aplicar(alta);
    aplicar.Texto(Servicio1.Empresa).Texto(Servicio1.Codigo).FechaHora(Servicio1.Fecha);
    // Three empty texts stand in for an absent second service, so the user stays in the same
    // position.
    if (Servicio2.Vacia())
        aplicar.Texto(QString()).Texto(QString()).Texto(QString());
    else
        aplicar.Texto(Servicio2.Empresa).Texto(Servicio2.Codigo).FechaHora(Servicio2.Fecha);
    aplicar.Texto(usuario);
    // An empty forma adds no parameter, so the call then has one fewer.
    if (!forma.isEmpty())
        aplicar.Texto(forma);
    lote << aplicar;
    return lote;
}

// Tries the preferred order of day and month, then the other, then year first. A text starting
// 05/06 reads as 5 June, or as May 6 with mesPrimero; one starting 25/12 is 25 December either
// way, because no month 25 exists. A text without a time matches no format and gives an invalid
// date.
QDateTime TableroPasajeros::LeerFecha(const QString& texto, bool mesPrimero)
{
    const QString t = texto.trimmed();
    const char* dia[] = {"dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "d/M/yyyy H:mm"};
    const char* mes[] = {"MM/dd/yyyy HH:mm", "MM/dd/yyyy HH:mm:ss", "M/d/yyyy H:mm"};
    for (const auto* formatos : {mesPrimero ? mes : dia, mesPrimero ? dia : mes})
        for (int i = 0; i < 3; ++i) {
            const QDateTime f = QDateTime::fromString(t, QLatin1String(formatos[i]));
            if (f.isValid())
                return f;
        }
    for (const char* formato : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime f = QDateTime::fromString(t, QLatin1String(formato));
        if (f.isValid())
            return f;
    }
    return {};
}
