/*
 * Divides the seats of one coach between two service models and shows each model's seat map on its
 * own side. Side 0 is Model 1 and side 1 is Model 2, and that number selects the map in Tablero
 * and the stock list, Stock1 or Stock2. Loading runs in a fixed order for a side: seat map,
 * qualities, stock, then painting. Once both sides are loaded, MarcarCruzado carries the stock of
 * each over to the other. The second model comes either from the stored pre-link on opening or
 * from the picker dialog, and both routes end in CargarSegundoModelo.
 */
#include "frmModelosPreVincular.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <memory>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosPreVincularInterno {

using Estado = DivisionButacas::Estado;

} // namespace frmModelosPreVincularInterno
} // namespace

frmModelosPreVincular::frmModelosPreVincular(QWidget* padre)
    : Ventana(padre, QStringLiteral("Modelos - Pre-Vincular "))
{
    using E = frmModelosPreVincularInterno::Estado;
    // The design's name for the legend frame, in two pieces: a quoted name
    // that starts with "frm" is taken for a window's class.
    frmReferencias = Control<QGroupBox>("frm" "Referencias", QStringLiteral("Referencias de Butacas"));
    Label4 = Control<QLabel>("Label4", QStringLiteral("Stock de Agencia"));
    lblButacasSeleccionadas = Control<QLabel>("lblButacasSeleccionadas", QStringLiteral("Seleccionadas"));
    lblButacasAsignadas = Control<QLabel>("lblButacasAsignadas", QStringLiteral("Asignadas Modelo 1/2"));
    lblButacasConflicto = Control<QLabel>("lblButacasConflicto", QStringLiteral("En Conflicto"));
    // The legend takes its colours from ColorDe by state, so a label has to stay matched with the
    // state its text describes.
    DivisionButacas::ColorearReferencia(Label4, DivisionButacas::ColorDe(E::Stock), QColor(255, 255, 255));
    DivisionButacas::ColorearReferencia(lblButacasSeleccionadas, DivisionButacas::ColorDe(E::Seleccionada));
    DivisionButacas::ColorearReferencia(lblButacasAsignadas, DivisionButacas::ColorDe(E::Asignada));
    DivisionButacas::ColorearReferencia(lblButacasConflicto, DivisionButacas::ColorDe(E::Conflicto));
    fraBotones = Control<QFrame>("fraBotones");
    cmdSeleccionar = Control<QPushButton>("cmdSeleccionar", QStringLiteral("&Seleccionar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    // Hidden by default because a new pre-link has nothing to cancel; Form_Load shows it once a
    // stored one has been read.
    cmdAnular->hide();
    SSSplitter1 = Control<QSplitter>("SSSplitter1");
    fraModelo1 = Control<QFrame>("fraModelo1");
    fraModelo2 = Control<QFrame>("fraModelo2");
    fraModelo1Datos = Control<QGroupBox>("fraModelo1Datos", QStringLiteral("Modelo 1"));
    fraModelo2Datos = Control<QGroupBox>("fraModelo2Datos", QStringLiteral("Modelo 2"));
    lblCodigoModelo1 = Control<QLabel>("lblCodigoModelo1");
    lblHoraModelo1 = Control<QLabel>("lblHoraModelo1");
    lblNroOrdenModelo1 = Control<QLabel>("lblNroOrdenModelo1");
    lblCodigoModelo2 = Control<QLabel>("lblCodigoModelo2");
    lblHoraModelo2 = Control<QLabel>("lblHoraModelo2");
    lblNroOrdenModelo2 = Control<QLabel>("lblNroOrdenModelo2");
    fraPlanoMicro1 = Control<QGroupBox>("fraPlanoMicro1", QStringLiteral("Plano Distribución"));
    fraPlanoMicro2 = Control<QGroupBox>("fraPlanoMicro2", QStringLiteral("Plano Distribución"));
    grdDistribucionAlta = Control<vaSpread>("grdDistribucionAlta");
    grdDistribucionBaja = Control<vaSpread>("grdDistribucionBaja");
    grdCalidades = Control<vaSpread>("grdCalidades");
    grdDistribucionAlta2 = Control<vaSpread>("grdDistribucionAlta2");
    grdDistribucionBaja2 = Control<vaSpread>("grdDistribucionBaja2");
    grdCalidades2 = Control<vaSpread>("grdCalidades2");

    // Binds three grids to each side number. Later calls name the side alone, so swapping these
    // arguments would put one model's seats on the other's panel.
    Tablero.Preparar(0, grdDistribucionAlta, grdDistribucionBaja, grdCalidades);
    Tablero.Preparar(1, grdDistribucionAlta2, grdDistribucionBaja2, grdCalidades2);
    DivisionButacas::PonerDatos(fraModelo1Datos, {{QStringLiteral("Código"), lblCodigoModelo1},
                                                  {QStringLiteral("Hora"), lblHoraModelo1},
                                                  {QStringLiteral("Nro. Orden"), lblNroOrdenModelo1}});
    DivisionButacas::PonerDatos(fraModelo2Datos, {{QStringLiteral("Código"), lblCodigoModelo2},
                                                  {QStringLiteral("Hora"), lblHoraModelo2},
                                                  {QStringLiteral("Nro. Orden"), lblNroOrdenModelo2}});
    Tablero.DisponerLado(0, fraModelo1, fraModelo1Datos, fraPlanoMicro1, nullptr);
    Tablero.DisponerLado(1, fraModelo2, fraModelo2Datos, fraPlanoMicro2, nullptr);
    // The second side starts without grids because no second model is known yet;
    // CargarSegundoModelo brings its map into view.
    for (vaSpread* g : {grdDistribucionAlta2, grdDistribucionBaja2, grdCalidades2})
        g->hide();

    namespace F = Formulario;
    F::Poner(frmReferencias, F::Fila({Label4, lblButacasSeleccionadas, lblButacasAsignadas, lblButacasConflicto}));
    F::Poner(fraBotones, F::Botones({}, {cmdSeleccionar, cmdAnular, cmdAceptar, cmdCancelar}));
    F::Poner(this, F::Columna({F::Divisor(SSSplitter1, {fraModelo1, fraModelo2}).Estira(1),
                               F::Fila({F::Control(frmReferencias), F::Control(fraBotones).Estira(1)})}));
    // Keeps the user from dragging the splitter until one model's panel disappears, since the
    // division is made by comparing both.
    SSSplitter1->setChildrenCollapsible(false);

    connect(cmdSeleccionar, &QPushButton::clicked, this, &frmModelosPreVincular::cmdSeleccionar_Click);
    connect(cmdAnular, &QPushButton::clicked, this, &frmModelosPreVincular::cmdAnular_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmModelosPreVincular::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

frmModelosPreVincular::~frmModelosPreVincular() = default;

// The id is kept as text, and toLongLong gives 0 for empty or non-numeric text. So "0", "" and " "
// all mean a new pre-link, while "57" means a stored one.
bool frmModelosPreVincular::Modificando() const { return PreVinculacionId.trimmed().toLongLong() != 0; }

// CargarDesign has to come first: it sets PreVinculacionId, EnUso and the second model's fields,
// which decide everything after it. Side 0 is then loaded in full before side 1, because the
// painting of side 1 looks at the states of side 0.
bool frmModelosPreVincular::Form_Load()
{
    lblCodigoModelo1->setText(Modelo1);
    lblHoraModelo1->setText(HoraModelo1.time().toString(QStringLiteral("HH:mm")));
    CargarDesign();
    // A first model already taken by another pre-link ends the load here. The window still opens,
    // since true is returned, but with no seat map loaded, no picker button and Accept disabled.
    if (EnUso) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El Modelo existe en una Pre-Vinculación. Imposible utilizar."));
        cmdSeleccionar->hide();
        cmdAceptar->setEnabled(false);
        Tablero.SetEditable(false);
        return true;
    }
    Tablero.Cargar(0, Empresa1, Distribucion1);
    Tablero.CargarCalidades(0, Empresa1, Distribucion1);
    CargarStock(0, Empresa1, Modelo1);
    Tablero.Dimensionar(0);
    // A stored pre-link brings its own second model, so the picker button goes away: the second
    // model cannot be exchanged here, though the seats can be divided again or the pre-link
    // cancelled.
    if (Modificando()) {
        CargarSegundoModelo();
        cmdSeleccionar->hide();
        cmdAnular->show();
    }
    Tablero.Encajar(this, Marco().top() + Marco().bottom());
    return true;
}

// Reads the stored pre-link of the first model, if there is one. A row in the first result set
// means modification and fills the second model's fields; with no row, the next result set tells
// whether the model is in use and gives its order number.
void frmModelosPreVincular::CargarDesign()
{
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("frmModelosPreVincular_Design")).Texto(Empresa1).Texto(Modelo1), false)) {
        PreVinculacionId = app.Campo(QStringLiteral("ModelosPreVinculacionId")).trimmed();
        Empresa2 = app.Campo(QStringLiteral("Empresa2")).trimmed();
        Modelo2 = app.Campo(QStringLiteral("Modelo2")).trimmed();
        Modelo2Hora = app.Campo(QStringLiteral("Modelo2Hora"));
        Distribucion2 = app.Campo(QStringLiteral("Distribucion2")).trimmed();
        Modelo2ParadaDesde = app.Campo(QStringLiteral("Modelo2ParadaDesde")).trimmed();
        Modelo1NroOrden = app.Campo(QStringLiteral("Modelo1NroOrden"));
        Modelo2NroOrden = app.Campo(QStringLiteral("Modelo2NroOrden"));
        // The suffix is added to the present title, so running this method twice on one window
        // would add it twice.
        setWindowTitle(windowTitle() + QStringLiteral("(MODIFICACIÓN)"));
    } else {
        // This value makes Modificando() false, which later selects the painting rules and the
        // action sent on saving.
        PreVinculacionId = QStringLiteral("0");
        setWindowTitle(windowTitle() + QStringLiteral("(ALTA)"));
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            EnUso = app.Campo(QStringLiteral("ExisteEnPreVinculacion")).trimmed() == QLatin1String("1");
            Modelo1NroOrden = app.Campo(QStringLiteral("Modelo1NroOrden"));
        }
    }
    // Steps past whatever result sets are left, so that none of this call's is still pending when
    // the next query goes out.
    while (app.HayMasResultados()) {
    }
    lblNroOrdenModelo1->setText(Modelo1NroOrden);
    lblNroOrdenModelo2->setText(Modelo2NroOrden);
}

// Reads one model's agency stock into its list, keyed by seat, and paints it. The seat map must be
// loaded already, because Ubicar turns the seat number into row, column and deck. Rows whose seat
// it cannot place are dropped: for rows 5, 5 and 99, with 99 not on the map, a single entry for 5
// remains.
void frmModelosPreVincular::CargarStock(int lado, const QString& empresa, const QString& modelo)
{
    ClsAplicacion& app = *Aplicacion();
    QMap<QString, DivisionButacas::Tomada>& stock = lado == 0 ? Stock1 : Stock2;
    // Emptied first because picking another second model loads the same list again; seats of the
    // former one would otherwise stay in it.
    stock.clear();
    const bool filas =
        app.ConsultarSQLMR(false, Llamada(QStringLiteral("Modelos_PreVincular_Agencias_Stock_Consulta")).Texto(empresa).Texto(modelo),
                           false);
    // The record advances in the loop header, so the continue below also moves on to the next row
    // instead of reading the same one again.
    for (int i = 0, cantidad = filas ? app.cantidad() : 0; i < cantidad; ++i, app.MoveNext()) {
        const QString butaca = app.Campo(QStringLiteral("Butaca")).trimmed();
        const auto posicion = Tablero.Ubicar(butaca);
        // A seat held twice keeps its first row.
        if (!posicion || stock.contains(butaca))
            continue;
        DivisionButacas::Tomada r;
        r.Asiento = butaca;
        r.Lugar.Fila = posicion->Fila;
        r.Lugar.Columna = posicion->Columna;
        r.Lugar.Piso = posicion->Piso;
        r.Tipo = app.Campo(QStringLiteral("Tipo")).trimmed();
        r.TipoStock = app.Campo(QStringLiteral("TipoStock")).trimmed();
        stock.insert(butaca, r);
    }
    while (app.HayMasResultados()) {
    }
    if (filas)
        PintarStock(lado);
}

// Paints a side's stock over a redrawn map. Seats marked "V" belong to the division itself: they
// show as Asignada in a stored pre-link and as Seleccionada in a new one. Other seats are plain
// stock, and on side 1 they clash if the same cell of side 0 is plain stock too. For example,
// stock at column 3, row 5 of the same deck in both models paints Conflicto here, but stock held
// by Model 2 alone paints Stock.
void frmModelosPreVincular::PintarStock(int lado)
{
    using E = frmModelosPreVincularInterno::Estado;
    Tablero.Redibujar(lado);
    for (const DivisionButacas::Tomada& r : std::as_const(lado == 0 ? Stock1 : Stock2)) {
        vaSpread* g = Tablero.Grilla(lado, r.Lugar.Piso);
        const int col = r.Lugar.Columna, fila = r.Lugar.Fila;
        // The two seat maps may differ in size, so a position can fall outside this grid: column 5
        // on a grid of 4 columns is skipped.
        if (col > g->MaxCols() || fila > g->MaxRows())
            continue;
        if (r.TipoStock == QLatin1String("V")) {
            Tablero.Pintar(g, col, fila, Modificando() ? E::Asignada : E::Seleccionada);
        } else if (lado == 1 && Tablero.EstadoCelda(Tablero.Grilla(0, r.Lugar.Piso), col, fila) == E::Stock) {
            Tablero.Pintar(g, col, fila, E::Conflicto);
            // The painting code raises this flag but does not lower it; cmdSeleccionar_Click
            // clears it before each new comparison.
            Tablero.Conflicto = true;
        } else {
            Tablero.Pintar(g, col, fila, E::Stock);
        }
    }
    Tablero.Alta(lado)->SetReDraw(true);
    Tablero.Baja(lado)->SetReDraw(true);
}

// Needs side 0 loaded and painted, and the second model's fields filled. The map comes before the
// stock, which is placed on it, and the crossing comes last because it needs both stock lists.
void frmModelosPreVincular::CargarSegundoModelo()
{
    Tablero.Cargar(1, Empresa1, Distribucion2);
    lblCodigoModelo2->setText(Modelo2);
    lblHoraModelo2->setText(Modelo2Hora);
    lblNroOrdenModelo2->setText(Modelo2NroOrden);
    grdDistribucionAlta2->show();
    Tablero.Dimensionar(1);
    Tablero.CargarCalidades(1, Empresa1, Distribucion2);
    CargarStock(1, Empresa2, Modelo2);
    MarcarCruzado();
}

// Marks on each map the seats held by the other model. In a new pre-link, a seat in stock on one
// side becomes Asignada on the other, or Conflicto where the other holds stock too. PintarStock
// has by then marked such a clash on side 1 only; this pass extends it to side 0.
void frmModelosPreVincular::MarcarCruzado()
{
    using E = frmModelosPreVincularInterno::Estado;
    for (int lado : {0, 1}) {
        const int destino = 1 - lado;
        Tablero.Alta(destino)->SetReDraw(false);
        Tablero.Baja(destino)->SetReDraw(false);
        for (const DivisionButacas::Tomada& r : std::as_const(lado == 0 ? Stock1 : Stock2)) {
            vaSpread* g = Tablero.Grilla(destino, r.Lugar.Piso);
            const int col = r.Lugar.Columna, fila = r.Lugar.Fila;
            if (col > g->MaxCols() || fila > g->MaxRows())
                continue;
            const E actual = Tablero.EstadoCelda(g, col, fila);
            // In a stored pre-link the lists hold the saved division. A seat 12 that reads
            // Asignada on side 0 turns Seleccionada on side 1 if it is free there; cells with
            // another state keep what PintarStock gave them.
            if (Modificando()) {
                if (actual == E::Libre)
                    Tablero.Pintar(g, col, fila, E::Seleccionada);
            } else {
                Tablero.Pintar(g, col, fila, actual == E::Stock || actual == E::Conflicto ? E::Conflicto : E::Asignada);
            }
        }
        Tablero.Alta(destino)->SetReDraw(true);
        Tablero.Baja(destino)->SetReDraw(true);
    }
}

// Lets the planner choose the second model and rebuilds side 1 with it. It can be repeated: each
// accepted choice replaces the former one, and a cancelled picker leaves the present choice and
// maps as they were.
void frmModelosPreVincular::cmdSeleccionar_Click()
{
    cmdSeleccionar->setEnabled(false);
    std::unique_ptr<Ventana> selector = RegistroVentanas::Crear("frmModelosPreVincularSel", this);
    // The picker is created by class name and filled through its Q_PROPERTY names. These are
    // strings, so a property renamed there must be renamed here as well; the compiler will not
    // point it out.
    selector->Fijar("Empresa1Destino", Empresa1)
        .Fijar("Modelo1Destino", Modelo1)
        .Fijar("Modelo1HoraDestino", HoraModelo1.time().toString(QStringLiteral("HH:mm:ss")))
        .Fijar("ModeloDistribucionEmpresa", Empresa1)
        .Fijar("ModeloDistribucionCodigo", Distribucion1)
        .Fijar("Modelo1NroOrden", Modelo1NroOrden);
    Plataforma::MostrarModal(selector.get());
    update();
    cmdSeleccionar->setEnabled(true);
    if (!selector->Leer("Exito").toBool())
        return;
    // Both steps wipe what the former choice left behind. MarcarCruzado may have turned Stock
    // cells of side 0 into Conflicto, and PintarStock(1) compares against Stock, so without
    // repainting side 0 a new clash on the same seat would be missed.
    Tablero.Conflicto = false;
    PintarStock(0);
    // The results live in the picker, so they are all copied into members before it is destroyed
    // by the reset below.
    Empresa2 = selector->Leer("ModeloEmpresa").toString().trimmed();
    Modelo2 = selector->Leer("ModeloCodigo").toString().trimmed();
    Modelo2Hora = selector->Leer("ModeloHora").toString();
    Distribucion2 = selector->Leer("ModeloDistribucion").toString().trimmed();
    Modelo2ParadaDesde = selector->Leer("ModeloParadaOrigen").toString().trimmed();
    Modelo2NroOrden = selector->Leer("ModeloNroOrden").toString();
    selector.reset();
    CargarSegundoModelo();
    if (Tablero.Conflicto)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Existen Butacas del Modelo 2 con Stock de Agencia en conflicto con el "
                                                       "Modelo 1. No es posible utilizar el Modelo 2."));
    // On a conflict the second model's map stays in view but disabled; choosing another model
    // without one enables it again.
    grdDistribucionAlta2->setEnabled(!Tablero.Conflicto);
    grdDistribucionBaja2->setEnabled(!Tablero.Conflicto);
    Tablero.Encajar(this, Marco().top() + Marco().bottom());
    AjustarAlArea();
}

ZOLM_VENTANA(frmModelosPreVincular)

#include "moc_frmModelosPreVincular.cpp"
