/*
 * Loads a seat-by-stop board for one or two services from query answers made of several result
 * sets, and draws it. CargarLado and CargarNuevaDistribucion run the query and read its sets
 * strictly in order, stepping with SiguienteResultado, so a step added or left out shifts what the
 * later loaders read. Passengers of both sides live in the one list Items, told apart by Servicio,
 * and the grid is painted with their index in it. Seat colours on the plan come from the cells
 * taken in the grid, so items are drawn before ColorearPlano runs.
 */
#include "TableroPasajeros.h"

#include <QLabel>
#include <array>
#include <utility>

#include "GrillaPasajeros.h"
#include "app/ClsAplicacion.h"
#include "app/ColumnaDeNombre.h"
#include "app/Llamada.h"
#include "app/ResultadoConsulta.h"
#include "db/Odbc.h"
#include "platform/Formatos.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/clsDistribucion.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace TableroPasajeros_CargaInterno {

constexpr int kAnchoButacas = 400;   // twips
constexpr int kAltoFila = 200;
constexpr int kAnchoParada = 200;

// Lets stop codes match whatever their padding or letter case.
QString Normal(const QString& texto) { return texto.trimmed().toUpper(); }

// A seat row's occupancy: 0 free, 1 partly taken, 2 full.
int EstadoOcupacion(const GrillaPasajeros* g, int fila)
{
    // A grid of P stops has 1 + 2P columns, and a whole journey fills columns 2 to 2P - 1, which
    // makes Cols() - 3 cells. With 4 stops that is 9 columns, a journey from 2 to 7 and 6 cells: 5
    // taken give state 1, 6 give state 2.
    const int ocupables = g->Cols() - 3;
    const int ocupadas = g->Ocupadas(fila);
    if (ocupadas > 0 && ocupadas < ocupables)
        return 1;
    return ocupadas > 0 ? 2 : 0;
}

// The texts a set repeats across its rows, each with what was made of it
// once: an open table keyed by the set's own text, which must outlive it.
template <class Dato>
class Repetidos {
public:
    // The size must start as a power of two and Crecer doubles it, because the probing wraps with
    // a mask of size - 1.
    Repetidos() : m_casillas(8) {}
    // What hacer(texto) made the first time this text came.
    template <class Hacer>
    const Dato& De(QStringView texto, Hacer&& hacer)
    {
        // Probes slot after slot from the hashed one. The loop ends because at least half of the
        // slots are free, so a text not yet stored always reaches an empty one.
        for (qsizetype i = Clave(texto);; i = (i + 1) & (m_casillas.size() - 1)) {
            Casilla& c = m_casillas[i];
            // The flag is tested as well as the text, since an empty text is a valid key and would
            // otherwise match a vacant slot.
            if (c.usada && c.texto == texto)
                return c.dato;
            if (!c.usada) {
                c = {true, texto, hacer(texto)};
                // The fifth distinct text in 8 slots gives 2 * 5 > 8 and doubles the table.
                // Growing moves the entries, so c no longer refers to the table and the text is
                // looked up again; it is found there, and hacer does not run twice. For the same
                // reason a reference returned by De holds only until the next call with a new
                // text.
                if (2 * ++m_usadas <= m_casillas.size())
                    return c.dato;
                Crecer();
                return De(texto, hacer);
            }
        }
    }

private:
    struct Casilla {
        bool usada = false;
        QStringView texto;
        Dato dato;
    };
    qsizetype Clave(QStringView texto) const
    {
        // FNV-1a over the UTF-16 units. The high bits are folded into the low ones at the end
        // because the mask keeps just the low ones.
        quint32 h = 2166136261u;
        for (QChar c : texto)
            h = (h ^ c.unicode()) * 16777619u;
        return qsizetype(h ^ (h >> 15)) & (m_casillas.size() - 1);
    }
    void Crecer()
    {
        // A slot depends on the table size, so the entries are placed again from their hash. Their
        // texts are already distinct, which is why a free slot is enough and no text is compared;
        // m_usadas stays as it was.
        QVector<Casilla> antes = std::exchange(m_casillas, QVector<Casilla>(2 * m_casillas.size()));
        for (Casilla& c : antes)
            if (c.usada)
                for (qsizetype i = Clave(c.texto);; i = (i + 1) & (m_casillas.size() - 1))
                    if (!m_casillas[i].usada) {
                        m_casillas[i] = std::move(c);
                        break;
                    }
    }
    QVector<Casilla> m_casillas;   // a power of two, at most half used
    qsizetype m_usadas = 0;
};

// The current set's columns of those names, each found once, and each of
// its rows read from the set in place. A set with rows that lacks a column
// has it asked for by name, once, which says so; the column then reads empty.
template <int N, class Leer>
void LeerFilas(ClsAplicacion& app, const QLatin1String (&nombres)[N], Leer&& leer)
{
    // Rows and columns of the set count from 1, and column 0 stands for a name that was not found.
    const MatrizTexto datos = app.VectorDatos();
    if (datos.Filas() == 0)
        return;
    const QStringList deSet = app.VectorNombres();
    int columnas[N];
    for (int k = 0; k < N; ++k) {
        columnas[k] = ColumnaDeNombre(deSet, nombres[k]);
        if (columnas[k] == 0)
            app.Campo(QString(nombres[k]));
    }
    for (int f = 1; f <= datos.Filas(); ++f) {
        // The views arrive in the order of nombres and point into datos, so a reader that keeps a
        // text must copy it, as the callers do with toString().
        std::array<QStringView, N> fila;
        for (int k = 0; k < N; ++k)
            fila[k] = columnas[k] ? datos.Vista(columnas[k], f) : QStringView();
        leer(fila);
    }
}

} // namespace TableroPasajeros_CargaInterno
} // namespace

// Brings the board back to its state before a load: bin, selections, stops, items and highlight
// are dropped, and both grids shrink to the header row and the seat column.
void TableroPasajeros::Preparar()
{
    using namespace TableroPasajeros_CargaInterno;
    Papelera.clear();
    ActualizarPapelera();
    Seleccion1.clear();
    Seleccion2.clear();
    HaySeleccion1 = HaySeleccion2 = false;
    ParadasGrilla1.clear();
    ParadasGrilla2.clear();
    Items.Vaciar();
    TransaccionResaltada = 0;
    GrillaActiva1 = true;
    ItemApuntado.clear();
    EstiramientoArmado = false;
    RecienSoltado = false;
    ColorearReferencias();
    // Free cells take the window colour of a label, read here before the grids below receive it.
    ColorCeldaVacia = lblCodigoServicio1->palette().color(QPalette::Window);
    for (GrillaPasajeros* g : {grdServicio1, grdServicio2}) {
        g->SetColorVacio(ColorCeldaVacia);
        g->Reiniciar(1, 1, kAltoFila, kAnchoParada);
    }
}

// Makes the next set of the running answer the current one, which VectorDatos, Campo and cantidad
// then read. Returns false when the answer has no further set, so callers can skip a part that did
// not come.
bool TableroPasajeros::SiguienteResultado()
{
    ClsAplicacion& app = App();
    if (!app.HayMasResultados(false))
        return false;
    app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    return true;
}

// Puts a new plan in place of the side's former one, which is destroyed here; a pointer taken
// earlier with Plano(lado) must not be used afterwards. A side other than 1 is handled as 2.
void TableroPasajeros::NuevoPlano(int lado)
{
    auto plano = std::make_unique<clsDistribucion>();
    plano->ClaseAplicacion = &App();
    plano->GrillaPisoInferior = lado == 1 ? grdGrillaInferior1 : grdGrillaInferior2;
    plano->GrillaPisoSuperior = lado == 1 ? grdGrillaSuperior1 : grdGrillaSuperior2;
    (lado == 1 ? PlanoServicio1 : PlanoServicio2) = std::move(plano);
}

// Loads one side whole. The sets come as seats, stops, passengers, seat map, boarding hours,
// header and distribution. Side 1 goes first when both are loaded, because it empties Items and
// sets HayMultiCalidad afresh, while side 2 adds to both. If the query fails, the side already has
// its new plan, but grid and items are untouched.
bool TableroPasajeros::CargarLado(int lado, const Llamada& llamada)
{
    ClsAplicacion& app = App();
    NuevoPlano(lado);
    clsDistribucion* plano = Plano(lado);
    GrillaPasajeros* g = Grilla(lado);
    app.ConsultarSQLMR(false, llamada, false);
    if (!Db::Exito(app.RetornoEjecucion()))
        return false;
    CargarGrillaPasajeros(g, lado, true);

    // Both decks stop painting while they are cleared, drawn, coloured and sized; they are
    // switched on again near the end.
    for (vaSpread* piso : {plano->GrillaPisoSuperior.data(), plano->GrillaPisoInferior.data()})
        piso->SetReDraw(false);
    plano->LimpiarGrillas();
    if (SiguienteResultado())
        plano->CargarButacasMR();
    plano->Dibujar(false, false);
    if (SiguienteResultado())
        CargarEmbarques(lado);
    if (SiguienteResultado())
        LeerCabecera(lado);
    if (SiguienteResultado()) {
        plano->Empresa = app.Campo(QStringLiteral("Empresa")).trimmed();
        plano->Codigo = app.Campo(QStringLiteral("Distribucion")).trimmed();
        // Discards the sets that remain before the qualities are loaded. The empty body is enough
        // because HayMasResultados itself moves on.
        while (app.HayMasResultados(false)) {
        }
        const ClaveServicio& s = Servicio(lado);
        vaSpread* calidades = lado == 1 ? grdCalidades1 : grdCalidades2;
        const bool multi = FuncionesVarias::CargarCalidadesServicio(s.Empresa, s.Codigo, s.Fecha.date(), calidades);
        calidades->setVisible(multi);
        // The answer is kept where MultiCalidad looks for it: on each plan when reseating, in one
        // flag for the board otherwise. Side 2 can raise that flag but never lower what side 1
        // found.
        if (UsoTablero == Uso::Reubicacion)
            plano->EsMulticalidad = multi;
        else
            HayMultiCalidad = lado == 1 ? multi : (HayMultiCalidad || multi);
    }
    // The decks are coloured and sized before they publish their cells once.
    g->SetRedraw(false);
    // The last argument leaves the decks' painting off, as it still has to cover
    // DimensionarGrillasServicio.
    ColorearPlano(lado == 1, false, QString(), QString(), true);
    g->SetRedraw(true);
    DimensionarGrillasServicio(lado);
    for (vaSpread* piso : {plano->GrillaPisoSuperior.data(), plano->GrillaPisoInferior.data()})
        piso->SetReDraw(true);
    // Taken last, so that the items as loaded become the baseline of HayMovimientos.
    TomarCargados();
    return true;
}

// Replaces the layout of side 2 alone. Its answer carries no passenger set, so the sets are seats,
// stops, seat map, boarding hours, distribution, one that is stepped over, and the qualities. The
// new plan is made after the query succeeds, so a failure leaves the former plan in place.
bool TableroPasajeros::CargarNuevaDistribucion(const Llamada& llamada)
{
    ClsAplicacion& app = App();
    app.ConsultarSQLMR(false, llamada, false);
    if (!Db::Exito(app.RetornoEjecucion()))
        return false;
    CargarGrillaPasajeros(grdServicio2, 2, false);
    NuevoPlano(2);
    clsDistribucion* plano = PlanoServicio2.get();
    for (vaSpread* piso : {grdGrillaSuperior2, grdGrillaInferior2})
        piso->SetReDraw(false);
    if (SiguienteResultado())
        plano->CargarButacasMR();
    plano->LimpiarGrillas();
    plano->Dibujar(false, false);
    if (SiguienteResultado())
        CargarEmbarques(2);
    // Stays false when the answer ends before the qualities set, and the qualities grid is then
    // hidden below.
    plano->EsMulticalidad = false;
    if (SiguienteResultado()) {
        plano->Empresa = app.Campo(QStringLiteral("Empresa")).trimmed();
        plano->Codigo = app.Campo(QStringLiteral("Distribucion")).trimmed();
        // The first call reads a set that nothing here uses; the second moves on to the one that
        // fills the qualities grid.
        if (SiguienteResultado() && app.HayMasResultados(false)) {
            app.CargarSQLMR(grdCalidades2, false, true, Sentencia::Pendiente(), false);
            CargarCalidadesNuevaDistribucion();
        }
    }
    while (app.HayMasResultados(false)) {
    }
    grdCalidades2->setVisible(plano->EsMulticalidad);
    grdServicio2->SetRedraw(false);
    ColorearPlano(false, false, QString(), QString(), true);
    grdServicio2->SetRedraw(true);
    DimensionarGrillasServicio(2);
    for (vaSpread* piso : {grdGrillaSuperior2, grdGrillaInferior2})
        piso->SetReDraw(true);
    TomarCargados();
    return true;
}

// Copies the fields that tell where each item sits. The copy runs parallel to Items, which counts
// from 1, so entry 0 stays unused and the size is one more than the count.
void TableroPasajeros::TomarCargados()
{
    m_cargados.resize(Items.Cantidad() + 1);
    for (int i = 1; i <= Items.Cantidad(); ++i) {
        const ItemTablero& it = Items[i];
        m_cargados[i] = {it.CodigoServicio, it.Origen, it.Destino, it.FechaServicio, it.Butaca, it.Servicio};
    }
}

// Compares places, not steps: an item moved away and brought back to its seat, stops, date and
// service counts as unmoved. For a seatless item a change of grid row alone is no movement, as
// FilaParado is not compared.
bool TableroPasajeros::HayMovimientos() const
{
    for (int i = 1; i <= Items.Cantidad(); ++i) {
        // An item beyond the copy was added after the load, which counts as a movement.
        if (i >= m_cargados.size())
            return true;
        const ItemTablero& it = Items[i];
        const Cargado& c = m_cargados[i];
        if (it.CodigoServicio != c.Codigo || it.FechaServicio != c.Fecha || it.Origen != c.Origen || it.Destino != c.Destino
            || it.Butaca != c.Butaca || it.Servicio != c.Servicio)
            return true;
    }
    return false;
}

void TableroPasajeros::CargarCalidadesNuevaDistribucion()
{
    PlanoServicio2->EsMulticalidad = FuncionesVarias::FormatearGrillaCalidades(grdCalidades2, false);
}

// The order matters: the stops must be in the header before CargarItems looks up columns by them,
// and seatless rows must exist before the items are drawn. Nothing is cleared before drawing
// because the grid has just been reset.
void TableroPasajeros::CargarGrillaPasajeros(GrillaPasajeros* g, int lado, bool conItems)
{
    g->SetRedraw(false);
    CargarFilasYParadas(g);
    ConfigurarGrillaPasajeros(g);
    if (conItems) {
        CargarItems(g, lado);
        DibujarItems(g, lado, false);
    }
    g->SetRedraw(true);
}

void TableroPasajeros::CargarFilasYParadas(GrillaPasajeros* g)
{
    using namespace TableroPasajeros_CargaInterno;
    ClsAplicacion& app = App();
    // The seat rows (this set) and the stops (the next), read before the
    // grid takes its size once.
    QStringList butacas;
    butacas.reserve(app.cantidad());
    // The view is copied into a string here because the next set replaces this one before the grid
    // is filled.
    LeerFilas(app, {QLatin1String("Butaca")}, [&butacas](const auto& v) { butacas << v[0].trimmed().toString(); });
    QVector<Parada>& paradas = g == grdServicio1 ? ParadasGrilla1 : ParadasGrilla2;
    paradas.clear();
    // Without a set of stops the list stays empty and the grid keeps the seat column alone.
    if (SiguienteResultado())
        LeerFilas(app, {QLatin1String("ParadaCodigo"), QLatin1String("Parada")},
                  [&paradas](const auto& v) { paradas.append({v[0].toString(), v[1].toString()}); });
    QFont fuente(QStringLiteral("Arial"), 8);
    fuente.setBold(true);
    if (g->font() != fuente)
        g->setFont(fuente);
    g->SetAnchoColumna(0, kAnchoButacas);
    // Row 0 is the header and column 0 the seat, so 40 seats and 4 stops make 41 rows by 9
    // columns.
    g->Reiniciar(1 + int(butacas.size()), 1 + 2 * int(paradas.size()), kAltoFila, kAnchoParada);
    for (int f = 1; f <= butacas.size(); ++f)
        g->FijarButaca(f, butacas[f - 1]);
    // Stop k heads columns 2k - 1 and 2k, the first where journeys end and the second where they
    // begin; stop 3 has columns 5 and 6.
    for (int k = 1; k <= paradas.size(); ++k)
        for (int col : {2 * k - 1, 2 * k})
            g->FijarEncabezado(col, paradas[k - 1].Codigo.trimmed());
}

void TableroPasajeros::ConfigurarGrillaPasajeros(GrillaPasajeros* g)
{
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->SetMergeRow(0, true);
}

// Appends the side's passengers to Items and gives seatless ones a row of their own. Side 1
// empties the list first, even when no passenger set follows. The grid must already have its
// stops, as the columns of each journey are found through the header.
void TableroPasajeros::CargarItems(GrillaPasajeros* g, int lado)
{
    if (lado == 1)
        Items.Vaciar();
    if (!SiguienteResultado())
        return;
    ClsAplicacion& app = App();
    const ClaveServicio& s = Servicio(lado);
    // The set read once, its columns found by name once.
    const MatrizTexto datos = app.VectorDatos();
    const QStringList nombres = app.VectorNombres();
    // Gives 0 for a column the set lacks; vista then yields an empty text and entero a 0, so the
    // load goes on without it.
    auto columna = [&nombres](QLatin1String nombre) { return ColumnaDeNombre(nombres, nombre); };
    const int cTransaccion = columna(QLatin1String("Transaccion")), cNumero = columna(QLatin1String("Numero")),
              cOrigen = columna(QLatin1String("Origen")), cDestino = columna(QLatin1String("Destino")),
              cButaca = columna(QLatin1String("Butaca")), cEmbarque = columna(QLatin1String("Embarque")),
              cTipo = columna(QLatin1String("Tipo")), cOrigenOriginal = columna(QLatin1String("OrigenOriginal")),
              cEmbOriginal = columna(QLatin1String("EmbOriginal")),
              cDestinoOriginal = columna(QLatin1String("DestinoOriginal")),
              cButacaOriginal = columna(QLatin1String("ButacaOriginal")), cSeguro = columna(QLatin1String("Seguro")),
              cItem = columna(QLatin1String("Item"));
    // Trasladar passes company and service code through Fijo with the same widths, so an item
    // returned to its service compares equal in HayMovimientos.
    const QString empresa = ItemTablero::Fijo(s.Empresa, 3);
    const QString codigo = ItemTablero::Fijo(s.Codigo, 4);
    // A set repeats few texts (its stops, boarding hours, types): each is
    // made once, its stop's columns looked up once, and the items share them.
    struct ParadaLeida {
        QString codigo;
        int desde = 0, hasta = 0;   // its columns as an origin and as a destination
    };
    using TableroPasajeros_CargaInterno::Repetidos;
    // These tables key on views into datos, which is declared before them and therefore outlives
    // them.
    Repetidos<ParadaLeida> paradas;
    Repetidos<QString> tipos, horas;
    const auto parada = [this, g](QStringView v) {
        const QString leida = ItemTablero::Fijo(v.toString(), 3);
        return ParadaLeida{leida, ColumnaDeParada(g, leida, true), ColumnaDeParada(g, leida, false)};
    };
    const auto tipo = [](QStringView v) { return ItemTablero::Fijo(v.toString(), 1); };
    const auto hora = [](QStringView v) { return v.toString(); };
    Items.Reservar(Items.Cantidad() + datos.Filas());
    for (int f = 1; f <= datos.Filas(); ++f) {
        auto vista = [&datos, f](int c) { return c ? datos.Vista(c, f) : QStringView(); };
        auto entero = [&datos, f](int c) { return c ? Formatos::LeerEntero(datos.Vista(c, f)).value_or(0) : 0; };
        ItemTablero it;
        it.Servicio = lado;
        it.Transaccion = entero(cTransaccion);
        it.Numero = entero(cNumero);
        // What is needed from origen is copied out before paradas is asked for the destination,
        // since that call may grow the table and leave this reference dangling.
        const ParadaLeida& origen = paradas.De(vista(cOrigen), parada);
        it.Origen = origen.codigo;
        it.ColumnaDesde = origen.desde;
        const ParadaLeida& destino = paradas.De(vista(cDestino), parada);
        it.Destino = destino.codigo;
        it.ColumnaHasta = destino.hasta;
        it.Butaca = entero(cButaca);
        // Seat 0, which an empty or unreadable number also gives, means a seatless passenger, who
        // gets a new row at the bottom of the grid.
        if (it.Butaca == 0)
            it.FilaParado = AgregarFilaParado(g);
        it.Embarque = horas.De(vista(cEmbarque), hora);
        it.Tipo = tipos.De(vista(cTipo), tipo);
        it.Empresa = empresa;
        it.CodigoServicio = codigo;
        it.FechaServicio = s.Fecha;
        // Until the first move, the previous place equals the present one.
        it.OrigenAnterior = it.Origen;
        it.DestinoAnterior = it.Destino;
        it.ButacaAnterior = it.Butaca;
        it.OrigenOriginal = paradas.De(vista(cOrigenOriginal), parada).codigo;
        it.EmbOriginal = horas.De(vista(cEmbOriginal), hora);
        it.DestinoOriginal = paradas.De(vista(cDestinoOriginal), parada).codigo;
        it.ButacaOriginal = entero(cButacaOriginal);
        // The Carga fields keep the service the item was loaded with; moves change the others, and
        // FilaLote sends both.
        it.CodigoServicioCarga = it.CodigoServicio;
        it.EmpresaCarga = it.Empresa;
        it.FechaServicioCarga = it.FechaServicio;
        it.EmbarqueCarga = it.Embarque;
        // A seatless item with a nonzero Seguro still gets its row, but is left out of the count
        // in ContarParados.
        it.EsParado = it.Butaca == 0 && entero(cSeguro) == 0;
        it.Item = entero(cItem);
        // The position the item takes when it is added below, counted from 1. Copies in the bin
        // and the selections find their item through it, so the order of Items must not change
        // while such copies exist.
        it.IndiceItem = Items.Cantidad() + 1;
        Items.Agregar(std::move(it));
    }
}

void TableroPasajeros::CargarEmbarques(int lado)
{
    using TableroPasajeros_CargaInterno::LeerFilas;
    QVector<Embarque>& tabla = lado == 1 ? EmbarquesServicio1 : EmbarquesServicio2;
    tabla.clear();
    LeerFilas(App(), {QLatin1String("Parada"), QLatin1String("Embarque")},
              [&tabla](const auto& v) { tabla.append({v[0].toString(), v[1].toString()}); });
}

// Reads the limits that apply when the board is not used for reseating. An empty set leaves the
// former values standing.
void TableroPasajeros::LeerCabecera(int lado)
{
    if (UsoTablero == Uso::Reubicacion)
        return;
    ClsAplicacion& app = App();
    if (app.cantidad() < 1)
        return;
    // Accepts 1 or the word true in any letter case; other texts, an empty one included, read as
    // false.
    auto verdadero = [&app](const char* columna) {
        const QString v = app.Campo(QLatin1String(columna)).trimmed();
        return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };
    // A text that is no number gives 0, so a single standing passenger already exceeds the limit.
    const qint32 maximo = app.Campo(QStringLiteral("ParadosMaximo")).trimmed().toInt();
    // The permissions to change origin and destination come from side 1 and hold for the board,
    // while each side has its own limit of standing passengers.
    if (lado == 1) {
        CambiaOrigen = verdadero("CambiaOrigen");
        CambiaDestino = verdadero("CambiaDestino");
        ParadosMaximo1 = maximo;
    } else {
        ParadosMaximo2 = maximo;
    }
}

void TableroPasajeros::DibujarItems(GrillaPasajeros* g, int lado, bool limpiar)
{
    if (limpiar)
        g->VaciarTodo();
    for (int i = 1; i <= Items.Cantidad(); ++i)
        if (Items[i].Servicio == lado)
            DibujarItem(i);
}

// Seated items find their row by seat number, seatless ones by the row they remember. That
// remembered row is valid only while SubirFilasParados follows each removal. Gives 0 when the
// item's side has no grid.
int TableroPasajeros::FilaDeItem(const ItemTablero& item) const
{
    if (item.Butaca > 0) {
        const GrillaPasajeros* g = Grilla(item.Servicio);
        return g ? g->FilaDeNumero(item.Butaca) : 0;
    }
    return item.FilaParado;
}

// Paints an item over its journey, after erasing its former place if asked. For the erasing, the
// caller stores the old columns in the Anterior fields and passes the old row and grid, since the
// item itself already describes the new place. An item on neither side is left alone.
void TableroPasajeros::DibujarItem(int indice, bool borrar, int filaAnterior, bool marcado, GrillaPasajeros* anterior)
{
    if (!Items.Valido(indice))
        return;
    const ItemTablero& it = Items[indice];
    if (it.Servicio != 1 && it.Servicio != 2)
        return;
    GrillaPasajeros* g = Grilla(it.Servicio);
    const QColor color = ColorItem(it, marcado);
    const int fila = FilaDeItem(it);
    // Erasing comes before painting, because on the same grid and row the old and new cells may
    // overlap.
    if (borrar && anterior && filaAnterior > 0 && it.ColumnaDesdeAnterior > 0)
        anterior->Vaciar(filaAnterior, it.ColumnaDesdeAnterior, it.ColumnaHastaAnterior);
    // The header row and the seat column are never painted over.
    if (fila < 1 || it.ColumnaDesde < 1 || it.ColumnaHasta < it.ColumnaDesde)
        return;
    g->Pintar(fila, it.ColumnaDesde, it.ColumnaHasta, indice, color);
    g->SetMergeRow(fila, true);
}

int TableroPasajeros::FilaDeButaca(const GrillaPasajeros* g, const QString& butaca) const
{
    return g ? g->FilaDeButaca(butaca) : 0;
}

// Unlike FilaDeButaca, it needs a grid that is not null.
int TableroPasajeros::BuscarFilaButaca(const GrillaPasajeros* g, const QString& butaca) const
{
    return g->FilaDeButaca(butaca);
}

// A journey starts in the second column of its origin and ends in the first of its destination.
// Stop 1 to 2 thus takes columns 2 and 3, stop 2 to 3 takes 4 and 5, and both fit in one seat row
// without touching. An unknown stop gives 0 in either role.
int TableroPasajeros::ColumnaDeParada(const GrillaPasajeros* g, const QString& parada, bool esOrigen) const
{
    const int c = g->ColumnaDeEncabezado(parada);
    return c > 0 && esOrigen ? c + 1 : c;
}

// Also moves the grid's current cell to the header of that column. Both columns of a stop carry
// its code, so either one answers.
QString TableroPasajeros::ParadaDeColumna(GrillaPasajeros* g, int col) const
{
    g->SetRow(0);
    g->SetCol(col);
    return g->Texto(0, col).trimmed();
}

QString TableroPasajeros::ButacaDeFila(GrillaPasajeros* g, int fila) const
{
    g->SetRow(fila);
    g->SetCol(0);
    return g->Texto(fila, 0);
}

QString TableroPasajeros::EmbarqueDeParada(int lado, const QString& parada) const
{
    using TableroPasajeros_CargaInterno::Normal;
    const QVector<Embarque>& tabla = lado == 1 ? EmbarquesServicio1 : EmbarquesServicio2;
    const QString buscada = Normal(parada);
    // Stays empty when the stop is not in the table; if it appears more than once, the last entry
    // counts.
    QString hora;
    for (const Embarque& e : tabla)
        if (Normal(e.Parada) == buscada)
            hora = e.Hora;
    return hora;
}

// Call it after a seatless row was removed from the grid: with row 43 gone, an item that
// remembered 45 now stands at 44. Seated items are skipped because their row is looked up on
// demand.
void TableroPasajeros::SubirFilasParados(int lado, int filaQuitada)
{
    for (int i = 1; i <= Items.Cantidad(); ++i) {
        ItemTablero& it = Items[i];
        if (it.Servicio == lado && it.Butaca == 0 && it.FilaParado > filaQuitada)
            --it.FilaParado;
    }
}

// Adds a row without a seat label at the bottom and returns its index. The empty label is what
// later tells it from a seat row. It copies the height of the last row, or takes the default when
// there is just the header.
int TableroPasajeros::AgregarFilaParado(GrillaPasajeros* g)
{
    const int alto = g->Rows() > 1 ? g->AltoFila(g->Rows() - 1) : TableroPasajeros_CargaInterno::kAltoFila;
    g->AgregarFila(alto);
    return g->Rows() - 1;
}

QColor TableroPasajeros::ColorOcupacionFila(const GrillaPasajeros* g, int fila, int lado) const
{
    using TableroPasajeros_CargaInterno::EstadoOcupacion;
    // The order must match the states of EstadoOcupacion: free, partly taken, full.
    const QLabel* estados[] = {lado == 1 ? lblRefLibre : Label3, lado == 1 ? lblRefParcial : Label2,
                               lado == 1 ? lblRefCompleto : Label1};
    return estados[EstadoOcupacion(g, fila)]->palette().color(QPalette::Window);
}

// Recolours the seats of one plan by how full their grid rows are, so the grid must already show
// the change. With soloDos just the two named seats are redone, which may be the same one. With
// dejarRedibujo the caller turns the decks' painting off and on.
void TableroPasajeros::ColorearPlano(bool lado1, bool soloDos, const QString& butacaA, const QString& butacaB,
                                     bool dejarRedibujo)
{
    const int lado = lado1 ? 1 : 2;
    GrillaPasajeros* g = Grilla(lado);
    clsDistribucion* plano = Plano(lado);
    if (!plano)
        return;
    vaSpread* superior = lado1 ? grdGrillaSuperior1 : grdGrillaSuperior2;
    vaSpread* inferior = lado1 ? grdGrillaInferior1 : grdGrillaInferior2;
    if (!dejarRedibujo) {
        superior->SetReDraw(false);
        inferior->SetReDraw(false);
    }
    const QString a = butacaA.trimmed();
    const QString b = butacaB.trimmed();
    // Each state's colour read once (a label's palette is looked up anew on each read).
    int colores[3];
    bool leido[3] = {false, false, false};
    for (int f = 1; f < g->Rows(); ++f) {
        const QString butaca = g->Texto(f, 0).trimmed();
        // Rows without a label belong to seatless passengers and have no place on the plan.
        if (butaca.isEmpty() || (soloDos && butaca != a && butaca != b))
            continue;
        const int estado = TableroPasajeros_CargaInterno::EstadoOcupacion(g, f);
        if (!leido[estado]) {
            colores[estado] = ColorAWindows(ColorOcupacionFila(g, f, lado));
            leido[estado] = true;
        }
        // A seat the map lacks keeps its cell as drawn.
        plano->CambiarColorButaca(butaca, colores[estado]);
    }
    if (!dejarRedibujo) {
        superior->SetReDraw(true);
        inferior->SetReDraw(true);
    }
}

// A seat without a quality of its own, or not on the plan, takes that of the service.
QString TableroPasajeros::CalidadDeButaca(int lado, const QString& butaca) const
{
    const clsDistribucion* plano = Plano(lado);
    const clsButaca* b = plano ? plano->Butacas().Item(butaca.trimmed()) : nullptr;
    const QString calidad = b ? b->Calidad.trimmed() : QString();
    return calidad.isEmpty() ? Servicio(lado).Calidad.trimmed() : calidad;
}

bool TableroPasajeros::MultiCalidad() const
{
    if (UsoTablero == Uso::Reubicacion)
        return (PlanoServicio1 && PlanoServicio1->EsMulticalidad) || (PlanoServicio2 && PlanoServicio2->EsMulticalidad);
    return HayMultiCalidad;
}

// Returns true when the move may go on: the board has a single quality, both seats share theirs,
// or the user accepts. After a refusal the focus goes to foco, which may be null.
bool TableroPasajeros::ConfirmarCalidad(int ladoOrigen, const QString& butacaOrigen, int ladoDestino,
                                        const QString& butacaDestino, QWidget* foco)
{
    if (!MultiCalidad() || CalidadDeButaca(ladoOrigen, butacaOrigen) == CalidadDeButaca(ladoDestino, butacaDestino))
        return true;
    const int respuesta = Plataforma::MsgBox(QStringLiteral("Las butacas son de distinta calidad.\rConfirma la reubicación?"),
                                             vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"));
    if (respuesta == vb::vbYes)
        return true;
    if (foco)
        foco->setFocus();
    return false;
}

// Locks or releases a service through a stored procedure and reads its numeric answer: 1 is an
// error, 2 a seat being sold, and other numbers count as success. The user has already seen the
// message when this returns false.
bool TableroPasajeros::BloquearServicio(ClsAplicacion& app, bool bloquear, const QString& empresa, const QString& codigo,
                                        const QDateTime& salida, const QString& operacion)
{
    const Llamada llamada = Llamada::ConRetorno(bloquear ? QStringLiteral("Servicios_Bloquear_Asignacion2")
                                                         : QStringLiteral("Servicios_DesBloquear2"))
                                .Texto(empresa)
                                .Texto(codigo)
                                .FechaHora(salida)
                                .Texto(operacion)
                                .Texto(app.Usuario);
    const int ejecucion = app.EjecutarSQL(llamada);
    bool numero = false;
    // An answer that is no number converts to 0, which would pass for success; numero tells the
    // two apart.
    const int respuesta = app.SQLParamOut().trimmed().toInt(&numero);
    // A call that failed or answered nothing is a refusal.
    const bool fallo = ejecucion == -1 || !Db::Exito(app.RetornoEjecucion()) || !app.RetornoRecibido() || !numero;
    const int codigoRespuesta = fallo ? 1 : respuesta;
    if (codigoRespuesta == 1 || codigoRespuesta == 2) {
        Plataforma::MsgBox(codigoRespuesta == 1 ? QStringLiteral("Error al bloquear el servicio")
                                                : QStringLiteral("El servicio tiene alguna butaca en proceso de venta"),
                           vb::vbCritical, QStringLiteral("Atención"));
        return false;
    }
    return true;
}
