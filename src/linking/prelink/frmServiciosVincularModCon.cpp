/*
 * Shows a service's seat map and, when a link is stored for it, the linked service's map beside
 * it, in a mode set by a one-letter operation. The constructor builds and lays out the controls;
 * Form_Load then reads the link, loads the maps, queries the seats in use and shows the buttons of
 * the mode. Lista1 and Lista2 keep those seats by position, and both the own-map and the cross-map
 * painting work from them. Side index 0 stands for service 1 and 1 for service 2, and side 0 must
 * be painted before side 1, whose conflicts are found by looking at it.
 */
#include "frmServiciosVincularModCon.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

#include "FechasVinculo.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosVincularModConInterno {

using Estado = DivisionButacas::Estado;

// Used for the legend labels alone. The cells are painted by state through Tablero.Pintar, so a
// change here recolours just the legend.
const QColor kBoletos(255, 128, 128), kReservas(192, 192, 255), kStock(0, 128, 0), kParados(255, 190, 125),
    kSeguros(255, 192, 255);

// The caption's ending for each operation letter.
QString FinDeTitulo(const QString& operacion)
{
    // The comparison is case-sensitive; it works for a lower-case "m" because Form_Load trims and
    // upper-cases TipoOperacion before the title is built.
    if (operacion == QLatin1String("M"))
        return QStringLiteral("(MODIFICACIÓN)");
    if (operacion == QLatin1String("C"))
        return QStringLiteral("(CONSULTA)");
    if (operacion == QLatin1String("B"))
        return QStringLiteral("(BAJA)");
    if (operacion == QLatin1String("V"))
        return QStringLiteral("(VINCULACIÓN)");
    // An unknown letter adds no ending, so the caption stops after the kind of link.
    return QString();
}

} // namespace frmServiciosVincularModConInterno
} // namespace

// Builds and wires the controls without reading any data: the service properties are first used in
// Form_Load, so they can be set between construction and loading.
frmServiciosVincularModCon::frmServiciosVincularModCon(QWidget* padre)
    : Ventana(padre, QStringLiteral("Servicios  - "))
{
    namespace I = frmServiciosVincularModConInterno;
    SSSplitter1 = Control<QSplitter>("SSSplitter1");
    fraServicio1 = Control<QFrame>("fraServicio1");
    fraServicio2 = Control<QFrame>("fraServicio2");
    fraServicio1Datos = Control<QGroupBox>("fraServicio1Datos", QStringLiteral("Servicio 1"));
    fraServicio2Datos = Control<QGroupBox>("fraServicio2Datos", QStringLiteral("Servicio 2"));
    lblCodigoServicio1 = Control<QLabel>("lblCodigoServicio1");
    lblFechaServicio1 = Control<QLabel>("lblFechaServicio1");
    lblNroOrdenServicio1 = Control<QLabel>("lblNroOrdenServicio1");
    lblCodigoServicio2 = Control<QLabel>("lblCodigoServicio2");
    lblFechaServicio2 = Control<QLabel>("lblFechaServicio2");
    lblNroOrdenServicio2 = Control<QLabel>("lblNroOrdenServicio2");
    fraPlanoMicro1 = Control<QGroupBox>("fraPlanoMicro1", QStringLiteral("Plano Distribución"));
    fraPlanoMicro2 = Control<QGroupBox>("fraPlanoMicro2", QStringLiteral("Plano Distribución"));
    grdDistribucionAlta = Control<vaSpread>("grdDistribucionAlta");
    grdDistribucionBaja = Control<vaSpread>("grdDistribucionBaja");
    grdDistribucionAlta2 = Control<vaSpread>("grdDistribucionAlta2");
    grdDistribucionBaja2 = Control<vaSpread>("grdDistribucionBaja2");
    grdCalidades = Control<vaSpread>("grdCalidades");
    grdCalidades2 = Control<vaSpread>("grdCalidades2");
    fraReferenciasButacas = Control<QGroupBox>("fraReferenciasButacas", QStringLiteral("Referencias de Butacas"));
    fraReferenciasButacas2 = Control<QGroupBox>("fraReferenciasButacas2", QStringLiteral("Referencias de Butacas"));
    const auto referencia = [this](const char* nombre, const char* texto) { return Control<QLabel>(nombre, QString::fromUtf8(texto)); };
    lblRefBoletosSC = referencia("lblRefBoletosSC", "Boletos");
    lblRefReservasSC = referencia("lblRefReservasSC", "Reservas");
    lblRefStockSC = referencia("lblRefStockSC", "Stock");
    lblRefParadosSC = referencia("lblRefParadosSC", "Parados");
    lblRefSegurosSC = referencia("lblRefSegurosSC", "Seguro");
    lblRefBoletosSC2 = referencia("lblRefBoletosSC2", "Boletos");
    lblRefReservasSC2 = referencia("lblRefReservasSC2", "Reservas");
    lblRefStockSC2 = referencia("lblRefStockSC2", "Stock");
    lblRefParadosSC2 = referencia("lblRefParadosSC2", "Parados");
    lblRefSegurosSC2 = referencia("lblRefSegurosSC2", "Seguro");
    fraReferenciasVinculacion =
        Control<QGroupBox>("fraReferenciasVinculacion", QStringLiteral("Referencias de Butacas Vinculación"));
    lblButacasSeleccionadas = referencia("lblButacasSeleccionadas", "Seleccionadas");
    lblButacasAsignadas = referencia("lblButacasAsignadas", "Asignadas Servicio 1/2");
    DivisionButacas::ColorearReferencia(lblButacasSeleccionadas, DivisionButacas::ColorDe(I::Estado::Seleccionada));
    DivisionButacas::ColorearReferencia(lblButacasAsignadas, DivisionButacas::ColorDe(I::Estado::Asignada));
    fraBotones = Control<QFrame>("fraBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVincular = Control<QPushButton>("cmdVincular", QStringLiteral("&Vincular"));
    cmdDesvincular = Control<QPushButton>("cmdDesvincular", QStringLiteral("Des&vincular"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    Tablero.Preparar(0, grdDistribucionAlta, grdDistribucionBaja, grdCalidades);
    Tablero.Preparar(1, grdDistribucionAlta2, grdDistribucionBaja2, grdCalidades2);
    namespace F = Formulario;
    struct Panel {
        QFrame* servicio;
        QGroupBox *datos, *plano, *referencias;
        QLabel *codigo, *fecha, *orden;
        QLabel* leyendas[5];
    };
    // The array index is the side number handed to Tablero. The entries copy the control pointers,
    // so every control named here must have been created above.
    const Panel paneles[2] = {
        {fraServicio1, fraServicio1Datos, fraPlanoMicro1, fraReferenciasButacas, lblCodigoServicio1, lblFechaServicio1,
         lblNroOrdenServicio1,
         {lblRefBoletosSC, lblRefReservasSC, lblRefStockSC, lblRefParadosSC, lblRefSegurosSC}},
        {fraServicio2, fraServicio2Datos, fraPlanoMicro2, fraReferenciasButacas2, lblCodigoServicio2, lblFechaServicio2,
         lblNroOrdenServicio2,
         {lblRefBoletosSC2, lblRefReservasSC2, lblRefStockSC2, lblRefParadosSC2, lblRefSegurosSC2}},
    };
    for (int lado = 0; lado < 2; ++lado) {
        const Panel& p = paneles[lado];
        DivisionButacas::PonerDatos(p.datos, {{QStringLiteral("Código"), p.codigo}, {QStringLiteral("Fecha"), p.fecha},
                                              {QStringLiteral("Nro. Orden"), p.orden}});
        F::Poner(p.referencias, F::Columna({p.leyendas[0], p.leyendas[1], p.leyendas[2], p.leyendas[3], p.leyendas[4]})
                                    .Espaciado(2));
        Tablero.DisponerLado(lado, p.servicio, p.datos, p.plano, p.referencias);
    }
    F::Poner(fraReferenciasVinculacion, F::Fila({lblButacasSeleccionadas, lblButacasAsignadas}));
    F::Poner(fraBotones, F::Botones({}, {cmdAceptar, cmdVincular, cmdDesvincular, cmdCancelar, cmdVolver}));
    F::Poner(this, F::Columna({F::Divisor(SSSplitter1, {fraServicio1, fraServicio2}).Estira(1),
                               F::Fila({F::Control(fraReferenciasVinculacion), F::Control(fraBotones).Estira(1)})}));
    // Keeps the user from dragging the divider until one service disappears.
    SSSplitter1->setChildrenCollapsible(false);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosVincularModCon::cmdAceptar_Click);
    connect(cmdVincular, &QPushButton::clicked, this, &frmServiciosVincularModCon::cmdVincular_Click);
    connect(cmdDesvincular, &QPushButton::clicked, this, &frmServiciosVincularModCon::cmdDesvincular_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Cerrar(false); });
    // Closes directly instead of through Cerrar, so m_exito keeps the value it had.
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

frmServiciosVincularModCon::~frmServiciosVincularModCon() = default;

// toLongLong gives 0 for empty or non-numeric text, so "", "0" and "abc" all mean that there is no
// link, while "57" means that there is one.
bool frmServiciosVincularModCon::HayVinculacion() const { return ServicioVinculacionId.trimmed().toLongLong() != 0; }

// The order matters: the link is read first because HayVinculacion() decides the colour of linked
// seats, side 0 is painted before side 1 is compared with it, and the cross marks come last
// because they fill cells that are still free.
bool frmServiciosVincularModCon::Form_Load()
{
    namespace I = frmServiciosVincularModConInterno;
    TipoOperacion = TipoOperacion.trimmed().toUpper();
    // Read day first: "03/04/2024 10:30" is 3 April. Text in none of the known forms gives an
    // invalid date, and the label below is then blank.
    m_salida1 = FechasVinculo::Leer(ServicioFecha1);
    lblCodigoServicio1->setText(Servicio1);
    lblFechaServicio1->setText(FechasVinculo::DiaPrimero(m_salida1));
    lblNroOrdenServicio1->setText(ServicioNroOrden1);

    CargarVinculacion();

    Tablero.Cargar(0, Empresa1, Distribucion1);
    Tablero.CargarCalidades(0, Empresa1, Distribucion1);
    ConsultarStock(0, Empresa1, Servicio1, m_salida1);
    Tablero.Dimensionar(0);

    // Without a link the second panel is hidden and its map, stock and labels are not loaded, so
    // the window shows service 1 alone.
    fraServicio2->setVisible(HayVinculacion());
    if (HayVinculacion()) {
        Tablero.Cargar(1, Empresa1, Distribucion2);
        lblCodigoServicio2->setText(Servicio2);
        lblFechaServicio2->setText(Servicio2Fecha);
        lblNroOrdenServicio2->setText(ServicioNroOrden2);
        Tablero.Dimensionar(1);
        Tablero.CargarCalidades(1, Empresa1, Distribucion2);
        ConsultarStock(1, Empresa2, Servicio2, m_salida2);
        MarcarCruzado();
    }

    PrepararModo();
    for (QLabel* l : {lblRefBoletosSC, lblRefBoletosSC2})
        DivisionButacas::ColorearReferencia(l, I::kBoletos);
    for (QLabel* l : {lblRefReservasSC, lblRefReservasSC2})
        DivisionButacas::ColorearReferencia(l, I::kReservas);
    for (QLabel* l : {lblRefStockSC, lblRefStockSC2})
        DivisionButacas::ColorearReferencia(l, I::kStock, QColor(255, 255, 255));
    for (QLabel* l : {lblRefParadosSC, lblRefParadosSC2})
        DivisionButacas::ColorearReferencia(l, I::kParados);
    for (QLabel* l : {lblRefSegurosSC, lblRefSegurosSC2})
        DivisionButacas::ColorearReferencia(l, I::kSeguros);
    Tablero.Encajar(this, Marco().top() + Marco().bottom());
    return true;
}

// Fills the fields of the second service from the stored link and sets the caption. With no row
// those fields keep what they held, and Form_Load reads them only when HayVinculacion() is true.
void frmServiciosVincularModCon::CargarVinculacion()
{
    namespace I = frmServiciosVincularModConInterno;
    ClsAplicacion& app = *Aplicacion();
    QString titulo = QStringLiteral("Servicios  - ");
    const bool fila = app.ConsultarSQLMR(
        false, Llamada(QStringLiteral("frmServiciosVincular_Design")).Texto(Empresa1).Texto(Servicio1).FechaHora(m_salida1), false);
    if (fila) {
        ServicioVinculacionId = app.Campo(QStringLiteral("ServiciosVinculacionId")).trimmed();
        Empresa2 = app.Campo(QStringLiteral("Empresa2")).trimmed();
        Servicio2 = app.Campo(QStringLiteral("Servicio2")).trimmed();
        Servicio2Fecha = app.Campo(QStringLiteral("Servicio2Fecha"));
        Distribucion2 = app.Campo(QStringLiteral("Distribucion2")).trimmed();
        VinculacionTipo = app.Campo(QStringLiteral("VinculacionTipo")).trimmed();
        OrdenSalidaAuto = app.Campo(QStringLiteral("OrdenSalidaAuto")).trimmed() == QLatin1String("1");
        m_salida2 = FechasVinculo::Leer(Servicio2Fecha);
    } else {
        // An explicit "0" makes HayVinculacion() false even if the property arrived with an id.
        // OrdenSalidaAuto can still come from a further result set of the same call.
        ServicioVinculacionId = QStringLiteral("0");
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            OrdenSalidaAuto = app.Campo(QStringLiteral("OrdenSalidaAuto")).trimmed() == QLatin1String("1");
    }
    // Goes through the result sets left over from this call before Form_Load runs its next queries
    // on the same application object.
    while (app.HayMasResultados()) {
    }
    // For example, type "P" with operation "B" gives "Pre-Vinculación (BAJA)", and any other type
    // gives "Vinculación (BAJA)". Without a link the caption says "(ALTA)" whatever the operation.
    if (HayVinculacion())
        titulo += (VinculacionTipo == QLatin1String("P") ? QStringLiteral("Pre-Vinculación ") : QStringLiteral("Vinculación "))
                  + I::FinDeTitulo(TipoOperacion);
    else
        titulo += QStringLiteral("(ALTA)");
    setWindowTitle(titulo);
}

// Rebuilds one side's list of used seats and paints it. The side's map must already be loaded,
// since the marks go on its cells.
void frmServiciosVincularModCon::ConsultarStock(int lado, const QString& empresa, const QString& codigo, const QDateTime& salida)
{
    ClsAplicacion& app = *Aplicacion();
    QList<DivisionButacas::Tomada>& lista = lado == 0 ? Lista1 : Lista2;
    lista.clear();
    // On failure the list stays empty and MarcarServicio is not reached, so the later cross
    // marking has nothing to copy from this side.
    if (!app.ConsultarSQL(
            Llamada(QStringLiteral("Servicios_Vincular_Stock_Consulta")).Texto(empresa).Texto(codigo).FechaHora(salida)))
        return;
    // MoveNext sits in the loop step so that the continue below still advances the cursor; moved
    // to the end of the body, a skipped seat would make the next pass read the same row again.
    for (int i = 0, filas = app.cantidad(); i < filas; ++i, app.MoveNext()) {
        const QString butaca = app.Campo(QStringLiteral("Butaca")).trimmed();
        const auto posicion = Tablero.Ubicar(butaca);
        // A seat that has no place on the map cannot be painted, so it is left out of the list as
        // well.
        if (!posicion)
            continue;
        DivisionButacas::Tomada entrada;
        entrada.Asiento = butaca;
        entrada.Lugar.Fila = posicion->Fila;
        entrada.Lugar.Columna = posicion->Columna;
        entrada.Lugar.Piso = posicion->Piso;
        entrada.Tipo = app.Campo(QStringLiteral("Tipo")).trimmed();
        entrada.TipoStock = app.Campo(QStringLiteral("TipoStock")).trimmed();
        lista.append(entrada);
    }
    MarcarServicio(lado);
}

// Paints a side's own seats from its list. The first matching rule wins: linked stock, then
// conflict with side 0, then the type of use.
void frmServiciosVincularModCon::MarcarServicio(int lado)
{
    namespace I = frmServiciosVincularModConInterno;
    Tablero.Redibujar(lado);
    for (const DivisionButacas::Tomada& e : std::as_const(lado == 0 ? Lista1 : Lista2)) {
        vaSpread* g = Tablero.Grilla(lado, e.Lugar.Piso);
        const int col = e.Lugar.Columna, fila = e.Lugar.Fila;
        if (!g || col > g->MaxCols() || fila > g->MaxRows())
            continue;
        // Tested first, so a seat with stock type "V" is never turned into a conflict. It shows as
        // assigned when a link exists and as selected otherwise.
        if (e.TipoStock == QLatin1String("V")) {
            Tablero.Pintar(g, col, fila, HayVinculacion() ? I::Estado::Asignada : I::Estado::Seleccionada);
            continue;
        }
        // Compares the same column, row and deck on map 1. If that cell was painted as stock, the
        // seat here becomes a conflict whatever its own type, and Tablero.Conflicto is raised; a
        // ticket or reservation on map 1 does not trigger this.
        if (lado == 1) {
            const vaSpread* g1 = Tablero.Grilla(0, e.Lugar.Piso);
            if (Tablero.EstadoCelda(g1, col, fila) == I::Estado::Stock) {
                Tablero.Pintar(g, col, fila, I::Estado::Conflicto);
                Tablero.Conflicto = true;
                continue;
            }
        }
        // "B" and "A" share the ticket mark. A type not listed here leaves the cell as Redibujar
        // drew it.
        if (e.Tipo == QLatin1String("B") || e.Tipo == QLatin1String("A"))
            Tablero.Pintar(g, col, fila, I::Estado::Boleto);
        else if (e.Tipo == QLatin1String("R"))
            Tablero.Pintar(g, col, fila, I::Estado::Reserva);
        else if (e.Tipo == QLatin1String("T"))
            Tablero.Pintar(g, col, fila, I::Estado::Stock);
    }
    Tablero.Alta(lado)->SetReDraw(true);
    Tablero.Baja(lado)->SetReDraw(true);
}

// Shows on each map the seats the other service uses. If service 1 uses a seat whose cell is free
// on map 2, that cell becomes selected there; if service 2 has a ticket on it, the ticket mark
// stays.
void frmServiciosVincularModCon::MarcarCruzado()
{
    namespace I = frmServiciosVincularModConInterno;
    // Each pass reads a list and not the painted cells, so marks made on map 2 by the first pass
    // are not carried back to map 1 by the second.
    for (int lado : {0, 1}) {
        const int destino = 1 - lado;
        Tablero.Alta(destino)->SetReDraw(false);
        Tablero.Baja(destino)->SetReDraw(false);
        for (const DivisionButacas::Tomada& e : std::as_const(lado == 0 ? Lista1 : Lista2)) {
            vaSpread* g = Tablero.Grilla(destino, e.Lugar.Piso);
            // The two layouts can differ in size, so the position is checked against the
            // destination grid before its cell is read. Only free cells are painted, which
            // preserves the marks set by MarcarServicio.
            if (g && e.Lugar.Columna <= g->MaxCols() && e.Lugar.Fila <= g->MaxRows()
                && Tablero.EstadoCelda(g, e.Lugar.Columna, e.Lugar.Fila) == I::Estado::Libre)
                Tablero.Pintar(g, e.Lugar.Columna, e.Lugar.Fila, I::Estado::Seleccionada);
        }
        Tablero.Alta(destino)->SetReDraw(true);
        Tablero.Baja(destino)->SetReDraw(true);
    }
}

void frmServiciosVincularModCon::PrepararModo()
{
    // Already upper-cased by Form_Load. With a link, "M" shows Aceptar and Cancelar, "B"
    // Desvincular and Cancelar, "V" Vincular and Cancelar, and "C" Volver alone. Without a link,
    // any operation but "C" leaves only Cancelar.
    const QString& op = TipoOperacion;
    // Without the link there is nothing to change, execute or cancel.
    const bool vinculo = HayVinculacion();
    cmdAceptar->setVisible(vinculo && op == QLatin1String("M"));
    cmdDesvincular->setVisible(vinculo && op == QLatin1String("B"));
    cmdVincular->setVisible(vinculo && op == QLatin1String("V"));
    cmdVolver->setVisible(op == QLatin1String("C"));
    cmdCancelar->setVisible(op != QLatin1String("C"));
    // The maps stay scrollable in every mode; only "M" changes seats.
    Tablero.SetEditable(vinculo && op == QLatin1String("M"));
}

void frmServiciosVincularModCon::Cerrar(bool exito)
{
    // Set before close() so that whatever runs during the closing already sees the final result.
    m_exito = exito;
    close();
}

ZOLM_VENTANA(frmServiciosVincularModCon)

#include "moc_frmServiciosVincularModCon.cpp"
