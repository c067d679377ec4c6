/*
 * Drives a window that draws services as bars over the hours of a date range, shows the selected
 * one in a panel and assigns its crew or its unit. TomarRango fixes the range that the calls, the
 * grid and the report then read. CargarDetalle fills the panel and the hidden labels of
 * fraParametros; both assignment commands work from those labels, with lblInfo as the key of the
 * selected service. After a success they call DespuesDeAsignar, and Recargar can rebuild the rows
 * at the scroll position noted before the dialog.
 */
#include "DiagramaAsignacion.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "GrillaDiagrama.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Formatos.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace DiagramaAsignacionInterno {

const QColor kGrisTramo(212, 212, 212);
const QColor kVerdePar(100, 200, 100);
const QColor kVerdeImpar(50, 150, 50);

// A departure as the detail gives it, "dd/mm/yyyy hh:nn"; invalid when it is not one.
QDateTime Salida(const QString& texto)
{
    const QString t = texto.trimmed();
    // The whole text has to fit a format, so seconds need one of their own. A date alone gives
    // midnight, and an invalid result makes BloquearServicio give up with -1.
    for (const char* formato : {"dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

// A flag of the detail as a Boolean: "1", "-1", "True" ... true, "0",
// "False" ... false, a blank as vacio; no value for anything else.
std::optional<bool> Booleano(const QString& texto, bool vacio)
{
    // An unknown text such as "S" gives no value rather than false, so a command can stop and name
    // the field instead of passing on a wrong flag.
    const QString t = texto.trimmed().toLower();
    if (t.isEmpty())
        return vacio;
    if (t == u"1" || t == u"-1" || t == u"true" || t == u"verdadero")
        return true;
    if (t == u"0" || t == u"false" || t == u"falso")
        return false;
    return std::nullopt;
}

// What a command says of a detail field that does not convert.
void DatoInvalido(const QString& campo, const QString& valor)
{
    FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio tiene un dato no válido (%1: \"%2\")").arg(campo, valor.trimmed()));
}

QString Texto(const QLabel* etiqueta) { return etiqueta->text(); }

} // namespace DiagramaAsignacionInterno
} // namespace

// Qt stacks override cursors, so these objects may nest: Recargar holds one while CargarDetalle
// adds its own. The destructor takes off one level, on early returns too.
DiagramaAsignacion::CursorEspera::CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }

DiagramaAsignacion::CursorEspera::~CursorEspera() { QApplication::restoreOverrideCursor(); }

QString DiagramaAsignacion::FechaDiaPrimero(const QDate& fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy")); }

// The procedure gets the company as the label shows it, then the first and the last day. The days
// are the stored range, so TomarRango has to run before.
Llamada DiagramaAsignacion::LlamadaRango(const QString& procedimiento) const
{
    return Llamada(procedimiento).Texto(lblEmpresa->text()).Texto(FechaDiaPrimero(FechaDesde)).Texto(FechaDiaPrimero(FechaHasta));
}

// Creates the controls and places the small groups; fraDatos, fraBotones and the window itself get
// their layout from PonerDatos and PonerDiagrama. Forma supplies what varies, such as the names of
// the diagram grid and of the quality code label.
DiagramaAsignacion::DiagramaAsignacion(QWidget* padre, const QString& titulo, const Forma& forma)
    : Ventana(padre, titulo), m_forma(forma)
{
    Opciones.Centrar = false;
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    Grilla = Control<GrillaDiagrama>(forma.Grilla);
    Te_fec_desde = Control<fpDateTime>("Te_fec_desde");
    TE_fec_hasta = Control<fpDateTime>("TE_fec_hasta");
    for (fpDateTime* fecha : {Te_fec_desde, TE_fec_hasta}) {
        FuncionesVarias::ConfigurarFecha(fecha);
        fecha->setMinimumWidth(fecha->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 14);
        fecha->setMaximumWidth(100);
    }
    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar"));
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(28);
    fraEmpresa = Control<QGroupBox>("fraEmpresa");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblOficinaTrafico = Control<QLabel>("lblOficinaTrafico");
    for (QLabel* l : {lblEmpresa, lblOficinaTrafico}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(180);
    }
    lblFechaHora = Control<QLabel>("lblFechaHora");
    lblFechaHora->setMinimumWidth(lblFechaHora->fontMetrics().horizontalAdvance(QStringLiteral("Miércoles 30/09/2026 - Hora: 23")) + 8);

    fraDatos = Control<QGroupBox>("fraDatos");
    const auto valor = [this](const char* nombre) {
        QLabel* l = Control<QLabel>(nombre);
        l->setFrameShape(QFrame::StyledPanel);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return l;
    };
    const auto ancho = [](QLabel* l, const char* muestra) {
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString::fromUtf8(muestra)) + 10);
    };
    lblServicio = valor("lblServicio");
    lblFecha = valor("lblFecha");
    lblInterno = valor("lblInterno");
    lblCalidad = valor("lblCalidad");
    lblEmpresaChasis = valor("lblEmpresaChasis");
    lblEmpresaServicio = valor("lblEmpresaServicio");
    lblChasis = valor("lblChasis");
    fraPersonal = Control<QGroupBox>("fraPersonal");
    lblConductor1 = valor("lblConductor1");
    lblConductor2 = valor("lblConductor2");
    lblAzafata = valor("lblAzafata");
    lblEmpresaCh = valor("lblEmpresaCh");
    lblEmpresaCh2 = valor("lblEmpresaCh2");
    lblEmpresaAza = valor("lblEmpresaAza");
    for (QLabel* l : {lblConductor1, lblConductor2, lblAzafata})
        ancho(l, "0000 - GONZÁLEZ, MARÍA JOSÉ");
    for (QLabel* l : {lblEmpresaCh, lblEmpresaCh2, lblEmpresaAza, lblEmpresaChasis, lblEmpresaServicio})
        ancho(l, "MMM");
    ancho(lblServicio, "0000");
    ancho(lblFecha, "00/00/0000 00:00");
    ancho(lblCalidad, "Coche cama ejecutivo");
    ancho(lblInterno, "00000");
    ancho(lblChasis, "9BZM0000000000");
    panFueraLinea = Control<QGroupBox>("panFueraLinea", QStringLiteral("Fuera de Linea"));
    lblFueraLineaOrigen = valor("lblFueraLineaOrigen");
    lblFueraLineaDestino = valor("lblFueraLineaDestino");
    grdCaminos = Control<vaSpread>("grdCaminos");
    grdRecorrido = Control<vaSpread>("grdRecorrido");
    for (vaSpread* g : {grdCaminos, grdRecorrido}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
        g->SetOperationMode(ModoOperacion::SoloLectura);
        g->setMinimumWidth(220);
        // As high as the panel's fields: the diagram takes the room left.
        g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        g->setMinimumHeight(100);
    }
    cmdAsignarPersonal = Control<QPushButton>("cmdAsignarPersonal", QStringLiteral("&Personal"));
    cmdAsignarPersonal->setToolTip(QStringLiteral("Asignar Azafata"));
    cmdAsignarInterno = Control<QPushButton>("cmdAsignarInterno", QStringLiteral(" Interno"));
    cmdAsignarInterno->setToolTip(QStringLiteral("Asignar Micros"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    fraBotones = Control<QGroupBox>("fraBotones");
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    cmdZoomIn = Control<QPushButton>("cmdZoomIn", QStringLiteral("Horas +"));
    cmdZoomIn->setToolTip(QStringLiteral("Ensanchar las horas"));
    cmdZoomOut = Control<QPushButton>("cmdZoomOut", QStringLiteral("Horas -"));
    cmdZoomOut->setToolTip(QStringLiteral("Angostar las horas"));
    cmdZoomInV = Control<QPushButton>("cmdZoomInV", QStringLiteral("Filas +"));
    cmdZoomInV->setToolTip(QStringLiteral("Agrandar las filas"));
    cmdZoomOutV = Control<QPushButton>("cmdZoomOutV", QStringLiteral("Filas -"));
    cmdZoomOutV->setToolTip(QStringLiteral("Achicar las filas"));

    fraParametros = Control<QGroupBox>("fraParametros", QStringLiteral("Parametros"));
    fraParametros->hide();
    // These labels stay off the screen, inside a hidden frame. They keep fields of the detail as
    // text for the commands, so removing one can take a parameter away from a dialog.
    const auto oculta = [this](const char* nombre) {
        QLabel* l = Control<QLabel>(nombre);
        l->setParent(fraParametros);
        l->hide();
        return l;
    };
    lblEstado = oculta("lblEstado");
    lblLegConductor1 = oculta("lblLegConductor1");
    lblLegConductor2 = oculta("lblLegConductor2");
    lblLegAzafata = oculta("lblLegAzafata");
    lblLlevaAzafata = oculta("lblLlevaAzafata");
    lblCodCamino = oculta("lblCodCamino");
    lblCodCalidad = oculta(forma.CodigoCalidad);
    lblCantAsientos = oculta("lblCantAsientos");
    lblEmpresaPlano = oculta("lblEmpresaPlano");
    lblCodDist = oculta("lblCodDist");
    lblFueraDeLinea = oculta("lblFueraDeLinea");
    lblEsIdaVuelta = oculta("lblEsIdaVuelta");
    lblEsIda = oculta("lblEsIda");
    lblCodigoServicioVinculado = oculta("lblCodigoServicioVinculado");
    lblFechaSalidaVinculado = oculta("lblFechaSalidaVinculado");
    lblFueraOrigen = oculta("lblFueraOrigen");
    lblFueraDestino = oculta("lblFueraDestino");
    lblFueraFechaSalida = oculta("lblFueraFechaSalida");
    lblFueraFechaLlegada = oculta("lblFueraFechaLlegada");
    lblInfo = oculta("lblInfo");

    namespace F = Formulario;
    F::Poner(fraEmpresa, F::Campos({{"Empresa", lblEmpresa}, {"Oficina de Tráfico", lblOficinaTrafico}}).Margenes(6).Espaciado(6, 2));
    F::Poner(fraPersonal, F::Campos({{"Conductor 1", lblConductor1, lblEmpresaCh},
                                     {"Conductor 2", lblConductor2, lblEmpresaCh2},
                                     {"Azafata", lblAzafata, lblEmpresaAza}})
                              .Margenes(4)
                              .Espaciado(4, 2));
    F::Poner(panFueraLinea, F::Campos({{"Origen", lblFueraLineaOrigen}, {"Destino", lblFueraLineaDestino}}).Margenes(4));

    connect(B_Buscar, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(cmdIgual, &QPushButton::clicked, this, [this] { TE_fec_hasta->SetValue(Te_fec_desde->text()); });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdAsignarPersonal, &QPushButton::clicked, this, &DiagramaAsignacion::AsignarPersonal);
    connect(cmdAsignarInterno, &QPushButton::clicked, this, &DiagramaAsignacion::AsignarUnidad);
    connect(cmdZoomIn, &QPushButton::clicked, this, [this] { Zoom(true, true); });
    connect(cmdZoomOut, &QPushButton::clicked, this, [this] { Zoom(true, false); });
    connect(cmdZoomInV, &QPushButton::clicked, this, [this] { Zoom(false, true); });
    connect(cmdZoomOutV, &QPushButton::clicked, this, [this] { Zoom(false, false); });
    connect(Grilla, &GrillaDiagrama::Sobre, this, &DiagramaAsignacion::MostrarHora);
    NoSonCambios({this});
}

DiagramaAsignacion::~DiagramaAsignacion() = default;

// fraPersonal shares its column with grdRecorrido, and grdCaminos with panFueraLinea, because
// CargarDetalle shows one of each pair at a time.
void DiagramaAsignacion::PonerDatos(const Formulario::Elemento& campos, const QList<QWidget*>& comandos)
{
    namespace F = Formulario;
    QList<F::Elemento> columna(comandos.begin(), comandos.end());
    columna << F::Estirar();
    F::Poner(fraDatos, F::Fila({
        campos,
        F::Columna({fraPersonal, grdRecorrido}).Estira(2),
        F::Columna({grdCaminos, panFueraLinea}).Estira(1),
        F::Columna(columna),
    }).Margenes(4));
    F::Poner(fraBotones, F::Campos({{cmdZoomIn, cmdZoomInV}, {cmdZoomOut, cmdZoomOutV}, {F::Control(cmdSalir).Ocupa(2)}})
                             .Margenes(4)
                             .Espaciado(4, 4));
}

void DiagramaAsignacion::PonerDiagrama(QLabel* ayuda, const QList<QWidget*>& derecha)
{
    namespace F = Formulario;
    QList<F::Elemento> linea{lblFechaHora, ayuda, F::Estirar()};
    for (QWidget* w : derecha)
        linea << w;
    F::Poner(this, F::Columna({
        F::Fila({"&Desde", Te_fec_desde, "&Hasta", TE_fec_hasta, cmdIgual, B_Buscar, F::Estirar(), fraEmpresa}).Espaciado(6),
        F::Fila(linea),
        F::Control(Grilla).Estira(1),
        F::Fila({F::Control(fraDatos).Estira(1), fraBotones}),
    }).Margenes(6).Espaciado(4));
}

// Puts the window back to its starting state, with no service to assign anything to. The default
// sizes have to be set before PrepararGrilla, which hands both to the grid.
void DiagramaAsignacion::IniciarDiagrama()
{
    AltoFila = 10;
    AnchoColumna = 2;
    cmdAsignarInterno->setEnabled(false);
    cmdAsignarPersonal->setEnabled(false);
    grdCaminos->SetMaxRows(0);
    grdRecorrido->SetMaxRows(0);
    AjustarVentana();
    PrepararGrilla();
}

void DiagramaAsignacion::PrepararGrilla()
{
    Grilla->SetAltoPorDefecto(AltoFila);
    // Unless both dates are valid the grid is prepared for zero days, so this may run before the
    // first search.
    Grilla->Preparar(FechaDesde, FechaDesde.isValid() && FechaHasta.isValid() ? CantidadDias() : 0, {15, 0, 0, 0}, AnchoColumna);
}

void DiagramaAsignacion::AjustarVentana() { OcuparArea(); }

// Returns the first row of the key's block where the columns are free, and adds one when there is
// none. With rows 4 to 6 all taken, a row is inserted at 7 and 7 is returned; what stood from 7 on
// moves down, so row numbers kept by a caller go stale. Zero means the key has no block.
int DiagramaAsignacion::FilaConLugar(const QString& clave, int col1, int col2)
{
    int primera, ultima;
    Grilla->Bloque(clave, &primera, &ultima);
    if (primera == 0)
        return 0;
    for (int f = primera; f <= ultima; ++f)
        if (Grilla->Libre(f, col1, col2))
            return f;
    Grilla->InsertarFilas(ultima + 1, 1);
    return ultima + 1;
}

// Clips a bar to the hour columns and returns false, with the outputs untouched, when nothing of
// it is visible. With 4 label columns and 100 in all, 2 to 10 becomes 5 to 10, 90 to 120 becomes
// 90 to 100, and 1 to 4 is refused.
bool DiagramaAsignacion::CeldasDeBarra(int col1, int col2, int* inicio, int* fin) const
{
    const int k = Grilla->Rotulos(), ultima = Grilla->MaxCols();
    if (col2 <= k || (col1 > ultima && col2 > ultima))
        return false;
    *inicio = col1 <= k ? k + 1 : col1;
    *fin = std::min(col2, ultima);
    if (*fin < *inicio)
        *inicio = k + 1;
    return true;
}

// ---- search

int DiagramaAsignacion::ColumnaDe(const QStringList& nombres, const char* nombre)
{
    // Columns count from 1, so 0 is free to mean that the result has no such column.
    const QString buscado = QString::fromLatin1(nombre);
    for (int i = 0; i < nombres.size(); ++i)
        if (nombres.at(i).compare(buscado, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

DiagramaAsignacion::Resultado::Resultado(const ClsAplicacion& app) : m_datos(app.VectorDatos()), m_nombres(app.VectorNombres()) {}

std::optional<int> DiagramaAsignacion::Numero(QStringView texto)
{
    // Each text that does not convert adds one to Dudosos, and the count grows until
    // InformarDudosos shows it and sets it to zero.
    const std::optional<int> valor = Formatos::LeerEntero(texto);
    if (!valor)
        ++Dudosos;
    return valor;
}

void DiagramaAsignacion::InformarDudosos()
{
    if (Dudosos > 0)
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("%1 filas del diagrama llegaron con números no válidos y no se muestran.").arg(Dudosos));
    Dudosos = 0;
}

// Rebuilds the rows with drawing off, so the empty grid in between is not seen. With detalle it
// also loads the panel again for the key in lblInfo.
void DiagramaAsignacion::Recargar(bool detalle)
{
    update();
    CursorEspera espera;
    Grilla->SetReDraw(false);
    Grilla->SetMaxRows(0);
    if (detalle) {
        // Emptied first, so a blank key or a failed load leaves no key marked as loaded.
        ClaveCargada.clear();
        const QString clave = lblInfo->text();
        if (!clave.trimmed().isEmpty() && CargarDetalle(clave))
            ClaveCargada = clave;
    }
    LlenarDeNuevo();
    // FilaSuperior can only be applied once the rows exist again; the assignment commands note it
    // before their dialog opens.
    Grilla->SetTopRow(FilaSuperior);
    Grilla->SetReDraw(true);
}

// An empty text means the range is good. Both ends count: from 15/03 the last day allowed is
// 15/04. addMonths stops at the end of a short month, so from 31/01/2023 it is 28/02/2023.
QString DiagramaAsignacion::RevisarRango(const QDate& desde, const QDate& hasta)
{
    if (hasta < desde)
        return QStringLiteral("La Fecha Desde no puede ser mayor que la Fecha Hasta");
    if (hasta > desde.addMonths(1))
        return QStringLiteral("El rango de fechas no puede ser mayor a un mes");
    return {};
}

bool DiagramaAsignacion::ValidarFechas()
{
    // Blank fields are caught before RevisarRango, since an invalid QDate sorts before a valid one
    // and a missing end date would be reported as a reversed range.
    if (m_forma.MensajesPorCampo) {
        if (Te_fec_desde->Vacio()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe indicar una Fecha Desde válida"));
            return false;
        }
        if (TE_fec_hasta->Vacio()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe indicar una Fecha Hasta válida"));
            return false;
        }
    } else if (Te_fec_desde->Vacio() || TE_fec_hasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No ingresó una fecha correcta"));
        return false;
    }
    const QString falla = RevisarRango(Te_fec_desde->Fecha(), TE_fec_hasta->Fecha());
    if (!falla.isEmpty()) {
        FuncionesVarias::MostrarMensaje(falla);
        return false;
    }
    return true;
}

// Call it after ValidarFechas, which checks the fields but stores nothing. From here on the range
// is FechaDesde to FechaHasta, whatever the fields show.
void DiagramaAsignacion::TomarRango()
{
    FechaDesde = Te_fec_desde->Fecha();
    FechaHasta = TE_fec_hasta->Fecha();
}

QString DiagramaAsignacion::EmpresaDeLlamadas() const { return EmpresaDeLlamadas(lblInfo->text()); }

// With all companies shown, the company comes from the service: the first three characters of the
// key, trimmed, so "AB 123" gives "AB". If they are blank, the panel's company label is used. With
// one company chosen, its code is used and the key is ignored.
QString DiagramaAsignacion::EmpresaDeLlamadas(const QString& clave) const
{
    if (lblEmpresa->text().trimmed() == QLatin1String("(Todas)")) {
        const QString propia = clave.left(3).trimmed();
        return propia.isEmpty() ? lblEmpresaServicio->text().trimmed() : propia;
    }
    return CuadroCombo::CodigoDe(EmpresaSeleccionada.trimmed());
}

// ---- detail

QList<QLabel*> DiagramaAsignacion::EtiquetasDelPanel() const
{
    return {lblServicio, lblFecha, lblConductor1, lblConductor2, lblAzafata, lblEmpresaAza, lblEmpresaCh, lblEmpresaCh2,
            lblInterno, lblCalidad, lblEmpresaChasis, lblFueraLineaOrigen, lblFueraLineaDestino};
}

// Empties the visible fields and goes back to the plain view, crew names shown and stages hidden,
// so the names of the previous service do not remain if the next load fails.
void DiagramaAsignacion::LimpiarPanel()
{
    for (QLabel* l : EtiquetasDelPanel())
        l->clear();
    for (QLabel* l : {lblConductor1, lblConductor2, lblAzafata})
        l->setStyleSheet(QString());
    grdRecorrido->SetMaxRows(0);
    grdRecorrido->SetMaxCols(0);
    grdRecorrido->hide();
    fraPersonal->show();
    panFueraLinea->hide();
}

// A role changes along the journey when it has a staff number but no company: number "1234" with a
// blank lblEmpresaCh is enough to switch the panel to stages. A role with both blank does not
// count.
bool DiagramaAsignacion::CrewPorTramos() const
{
    using DiagramaAsignacionInterno::Texto;
    const auto porTramos = [](const QLabel* legajo, const QLabel* empresa) {
        return !Texto(legajo).trimmed().isEmpty() && Texto(empresa).trimmed().isEmpty();
    };
    return porTramos(lblLegConductor1, lblEmpresaCh) || porTramos(lblLegConductor2, lblEmpresaCh2)
           || porTramos(lblLegAzafata, lblEmpresaAza);
}

// Reads one query with several results in a fixed order: the service, its route, the crew by stage
// and the out-of-line journey. HayMasResultados moves on as it answers, so one call too many or
// too few makes a later part read the wrong result. Returns false when the service could not be
// read.
bool DiagramaAsignacion::CargarDetalle(const QString& clave)
{
    CursorEspera espera;
    LimpiarPanel();
    ClsAplicacion& app = *Aplicacion();
    const Llamada llamada = LlamadaDetalle(clave);
    if (!app.ConsultarSQLMR(false, llamada, false)) {
        // Runs through what is left, so no result stays pending for the next query.
        while (app.HayMasResultados()) {
        }
        return false;
    }
    app.AsignarDatos(this, false);
    DetalleCargado();
    if (app.HayMasResultados())
        app.CargarSQLMR(grdCaminos, false, true, Sentencia::Pendiente(), false);
    // Decided ahead of the next HayMasResultados. That call stands first in the condition below so
    // that it moves on even when the crew is not by stage; with the operands swapped, the
    // out-of-line part would read the result before its own.
    const bool porTramos = CrewPorTramos();
    // The crew by stage: shown in place of the names when it changes along the journey.
    if (app.HayMasResultados() && porTramos) {
        app.CargarSQLMR(grdRecorrido, false, true, Sentencia::Pendiente(), true);
        FormatearTramos();
        fraPersonal->hide();
        grdRecorrido->show();
    }
    if (porTramos)
        app.HayMasResultados();   // the set that follows the stages
    // The out-of-line journey is reached by the third HayMasResultados, or by the fourth when the
    // crew is by stage. Its origin and destination take the place of the route grid.
    if (lblFueraDeLinea->text().trimmed() == QLatin1String("1")) {
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            lblFueraLineaOrigen->setText(app.Campo(QStringLiteral("IdaOrigen")));
            lblFueraLineaDestino->setText(app.Campo(QStringLiteral("IdaDestino")));
        }
        panFueraLinea->show();
        grdCaminos->hide();
    } else {
        panFueraLinea->hide();
        grdCaminos->show();
    }
    while (app.HayMasResultados()) {
    }
    return true;
}

// Turns the stage grid into a colour chart: each role column shows only shades, and the person's
// text appears in the matching data column. Columns are looked up by title, and a missing one is
// skipped.
void DiagramaAsignacion::FormatearTramos()
{
    using namespace DiagramaAsignacionInterno;
    vaSpread* g = grdRecorrido;
    g->SetReDraw(false);
    const auto columna = [g](const char* titulo) {
        QString nombre = QString::fromUtf8(titulo);
        return FuncionesVarias::GrillaBuscarColumna(g, nombre);
    };
    const int origen = columna("Origen"), destino = columna("Destino");
    const int uno = columna("1"), dos = columna("2"), azafata = columna("A");
    for (int c : {origen, destino})
        if (c > 0)
            g->SetColWidth(c, 6);
    for (int c : {uno, dos, azafata})
        if (c > 0)
            g->SetColWidth(c, 3);
    for (const char* datos : {"Datos Conductor 1", "Datos Conductor 2", "Datos Azafata"})
        if (const int c = columna(datos); c > 0)
            g->SetColWidth(c, 16);
    const int filas = g->MaxRows();
    if (origen > 0 && destino >= origen && filas > 0)
        g->Celdas(origen, 1, destino, filas).SetBackColor(kGrisTramo);
    // One shade per run of one person in each role; the person's data on its first stage only.
    if (uno > 0 && azafata >= uno)
        for (int c = uno; c <= azafata; ++c) {
            // The counter goes up before a run is painted, so the first run is 2, even, kVerdePar:
            // A, A, B gives light, light, dark. A blank leaves anterior alone, so A after a gap
            // keeps its shade.
            int q = 1;
            QString anterior;
            for (int f = 1; f <= filas; ++f) {
                const QString texto = g->GetText(c, f).trimmed();
                if (texto.isEmpty()) {
                    g->Celda(c, f).SetBackColor(Qt::white).SetForeColor(Qt::white);
                    continue;
                }
                if (texto != anterior) {
                    anterior = texto;
                    ++q;
                } else if (c + 3 <= g->MaxCols()) {
                    // The data of a role sits three columns to its right, which holds while the
                    // titles run 1, 2, A and then the three data columns. A repeat is hidden by
                    // giving its text the colour of its own background; the text stays in the
                    // cell.
                    const QColor fondo = g->Efectivo(c + 3, f).fondo;
                    g->Celda(c + 3, f).SetForeColor(fondo.isValid() ? fondo : QColor(Qt::white));
                }
                const QColor color = q % 2 == 0 ? kVerdePar : kVerdeImpar;
                g->Celda(c, f).SetBackColor(color).SetForeColor(color);
            }
        }
    g->SetOperationMode(ModoOperacion::SoloLectura);
    g->SetReDraw(true);
}

// The first or the last stop of the route grid, from its "Loc" column; empty when no route is
// loaded or the column is missing. AsignarUnidad passes both on as the ends of the service.
QString DiagramaAsignacion::ParadaCamino(bool ultima) const
{
    if (grdCaminos->MaxRows() == 0)
        return {};
    QString nombre = QStringLiteral("Loc");
    const int col = FuncionesVarias::GrillaBuscarColumna(grdCaminos, nombre);
    if (col < 1)
        return {};
    return grdCaminos->GetText(col, ultima ? grdCaminos->MaxRows() : 1);
}

// ---- commands

QString DiagramaAsignacion::EmpresaDistribucionAnterior() const { return lblEmpresaPlano->text(); }

// Checks the selected service, opens the crew dialog with its fields and calls DespuesDeAsignar
// only if the dialog reports success. No lock is taken here, unlike AsignarUnidad.
void DiagramaAsignacion::AsignarPersonal()
{
    using namespace DiagramaAsignacionInterno;
    if (lblInfo->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún servicio seleccionado"));
        return;
    }
    if (lblEstado->text().trimmed() == QLatin1String("IN")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio se encuentra Inactivo"));
        return;
    }
    const std::optional<bool> idaVuelta = Booleano(lblEsIdaVuelta->text(), false);
    const std::optional<bool> ida = Booleano(lblEsIda->text(), false);
    if (!idaVuelta || !ida) {
        DatoInvalido(!idaVuelta ? QStringLiteral("ida y vuelta") : QStringLiteral("ida"),
                     !idaVuelta ? lblEsIdaVuelta->text() : lblEsIda->text());
        return;
    }
    FilaSuperior = Grilla->TopRow();
    std::unique_ptr<Ventana> dialogo = RegistroVentanas::Crear("frmChoferesAsignar2", this);
    if (!dialogo)
        return;
    dialogo->Fijar("Empresa", EmpresaDeLlamadas())
        .Fijar("LlevaAzafata", lblLlevaAzafata->text().trimmed() == QLatin1String("1"))
        .Fijar("CodigoCamino", lblCodCamino->text())
        .Fijar("CodigoServicio", lblServicio->text())
        .Fijar("EmpresaServicio", EmpresaServicioDialogo())
        .Fijar("FechaSalida", lblFecha->text())
        .Fijar("Interno", lblInterno->text())
        .Fijar("EsIdaVuelta", *idaVuelta);
    // The linked departure is optional: a text that is no date leaves the property unset, and a
    // valid one is passed on in a single format.
    const QDateTime vinculado = Salida(lblFechaSalidaVinculado->text());
    if (vinculado.isValid())
        dialogo->Fijar("FechaSalidaVinculado", vinculado.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    dialogo->Fijar("CodigoServicioVinculado", lblCodigoServicioVinculado->text())
        .Fijar("EsIda", *ida)
        .Fijar("AgenciaTrafico", lblOficinaTrafico->text());
    Plataforma::MostrarModal(dialogo.get());
    update();
    // Read before the reset, which destroys the dialog and its properties.
    const bool exito = dialogo->Leer("Exito").toBool();
    dialogo.reset();
    if (exito)
        DespuesDeAsignar(false);
}

// Locks or unlocks one service and returns the procedure's own number; when locking, 0 is success
// and 2 a seat being sold. A departure that is no date, a failed call or an answer that is no
// number gives -1.
long DiagramaAsignacion::BloquearServicio(bool bloquear, const QString& servicio, const QString& salida,
                                          const QString& operacion)
{
    const QDateTime fecha = DiagramaAsignacionInterno::Salida(salida);
    if (!fecha.isValid())
        return -1;
    ClsAplicacion& app = *Aplicacion();
    const Llamada llamada =
        Llamada::ConRetorno(bloquear ? QStringLiteral("Servicios_Bloquear_Asignacion2") : QStringLiteral("Servicios_DesBloquear2"))
            .Texto(EmpresaDeLlamadas())
            .Texto(servicio.trimmed())
            .FechaHora(fecha)
            .Texto(operacion)
            .Texto(app.Usuario);
    // The answer counts only if the call ran, succeeded and gave back a value that converts; a
    // blank output must not pass for 0, which would mean locked.
    const int retorno = app.EjecutarSQL(llamada);
    bool numero = false;
    const long valor = app.SQLParamOut().trimmed().toLong(&numero);
    if (retorno == -1 || !Db::Exito(app.RetornoEjecucion()) || !app.RetornoRecibido() || !numero)
        return -1;
    return valor;
}

// Assigns the unit under locks: checks first, then the service, then its linked one, then the
// dialog. A service out of line takes no locks at all. From the first lock on, each way out has to
// release what was taken.
void DiagramaAsignacion::AsignarUnidad()
{
    using namespace DiagramaAsignacionInterno;
    if (lblInfo->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay Servicios seleccionados"));
        return;
    }
    if (lblEstado->text().trimmed() == QLatin1String("IN")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El Servicio se encuentra Inactivo"));
        return;
    }
    if (!lblInterno->text().trimmed().isEmpty()
        && Plataforma::MostrarMensaje(QString::fromUtf8(m_forma.PreguntaUnidad), vb::vbYesNo | m_forma.IconoPregunta)
               == vb::vbNo)
        return;
    FilaSuperior = Grilla->TopRow();
    // The fields the dialog takes as numbers and flags, checked before anything is locked.
    const QString asientosTexto = lblCantAsientos->text().trimmed();
    bool asientosValidos = true;
    const int asientos = asientosTexto.isEmpty() ? 0 : asientosTexto.toInt(&asientosValidos);
    if (!asientosValidos) {
        DatoInvalido(QStringLiteral("asientos"), asientosTexto);
        return;
    }
    const std::optional<bool> idaVuelta = Booleano(lblEsIdaVuelta->text(), false);
    if (!idaVuelta) {
        DatoInvalido(QStringLiteral("ida y vuelta"), lblEsIdaVuelta->text());
        return;
    }
    // Copies, so the unlocking calls name the same services as the locking ones even if the labels
    // change while the dialog is open.
    const QString servicio = lblServicio->text(), salida = lblFecha->text();
    const QString vinculado = lblCodigoServicioVinculado->text(), salidaVinculado = lblFechaSalidaVinculado->text();
    const bool fueraDeLinea = lblFueraDeLinea->text().trimmed() == QLatin1String("1");
    const QString asi = QStringLiteral("ASI");
    if (!fueraDeLinea) {
        const long propio = BloquearServicio(true, servicio, salida, asi);
        if (propio != 0) {
            FuncionesVarias::MostrarMensaje(propio == 2 ? QStringLiteral("El servicio tiene alguna butaca en proceso de venta")
                                                        : QStringLiteral("Error al bloquear el servicio"));
            return;
        }
        if (*idaVuelta) {
            // A round trip needs both services locked. When the second lock fails the first is
            // released at once, otherwise the service would stay locked after leaving.
            const long par = BloquearServicio(true, vinculado, salidaVinculado, asi);
            if (par != 0) {
                FuncionesVarias::MostrarMensaje(par == 2 ? QStringLiteral("El servicio vinculado tiene alguna butaca en proceso de venta")
                                                         : QStringLiteral("Error al bloquear el servicio vinculado"));
                BloquearServicio(false, servicio, salida, asi);
                return;
            }
        }
    }
    bool mostrado = false;
    // Cleared here so that a success left by an earlier assignment cannot count for this one.
    Exito = false;
    if (std::unique_ptr<Ventana> dialogo = RegistroVentanas::Crear("frmMicrosAsignar", this)) {
        dialogo->Fijar("Set_ServicioFecha", salida)
            .Fijar("Calidad", lblCodCalidad->text())
            .Fijar("EmpresaDistribucionAnterior", EmpresaDistribucionAnterior())
            .Fijar("EmpresaServicio", EmpresaServicioDialogo())
            .Fijar("FormLlamador", m_forma.FormLlamador)
            .Fijar("CodigoDistribucion", lblCodDist->text())
            .Fijar("CodigoServicio", servicio)
            .Fijar("ServicioOrigen", ParadaCamino(false))
            .Fijar("ServicioDestino", ParadaCamino(true))
            .Fijar("CodigoCamino", lblCodCamino->text())
            .Fijar("CantidadAsientos", asientos)
            .Fijar("EsIdaVuelta", *idaVuelta)
            .Fijar("FechaSalidaVinculado", salidaVinculado)
            .Fijar("CodigoServicioVinculado", vinculado);
        bool numero = false;
        lblEsIda->text().trimmed().toInt(&numero);
        if (numero)
            dialogo->Fijar("EsIda", *Booleano(lblEsIda->text(), false));
        dialogo->Fijar("AgenciaTrafico", lblOficinaTrafico->text());
        // When Design refuses, the dialog is not shown and mostrado stays false, but the code
        // below still releases the locks.
        if (dialogo->Design()) {
            mostrado = true;
            Plataforma::MostrarModal(dialogo.get());
        }
    }
    // By now the dialog is destroyed. This runs also when it could not be created, because the
    // locks were taken before that.
    if (!fueraDeLinea) {
        BloquearServicio(false, servicio, salida, asi);
        if (*idaVuelta)
            BloquearServicio(false, vinculado, salidaVinculado, asi);
    }
    if (mostrado && Exito)
        DespuesDeAsignar(true);
}

// ---- hover and zoom

void DiagramaAsignacion::MostrarHora(int col, int fila)
{
    // Row 0 passes, so the heading shows its hour as well; the label columns and rows past the
    // last clear the text.
    if (fila < 0 || fila > Grilla->MaxRows() || col < Grilla->Rotulos() + 1)
        lblFechaHora->clear();
    else
        lblFechaHora->setText(Grilla->LineaHora(col));
    AyudaDeCelda(col, fila);
}

// One step of zoom, with drawing off until the end. Zoomeado is told only when the grid reports a
// change; a false means there is nothing to follow up.
void DiagramaAsignacion::Zoom(bool horizontal, bool acercar)
{
    CursorEspera espera;
    Grilla->SetReDraw(false);
    const bool cambio = horizontal ? (acercar ? Grilla->AcercarColumnas(1) : Grilla->AlejarColumnas())
                                   : (acercar ? Grilla->AcercarFilas(16) : Grilla->AlejarFilas());
    if (cambio)
        Zoomeado(horizontal);
    Grilla->SetReDraw(true);
}

// ---- printing

QString DiagramaAsignacion::EmpresaDelReporte() const
{
    // The report gets the chosen company with its whole text, not the bare code that
    // EmpresaDeLlamadas takes out of it.
    const QString todas = QStringLiteral("(Todas)");
    return lblEmpresa->text().trimmed() == todas ? todas : EmpresaSeleccionada;
}

// Prints to a window. The dates passed are the stored range, so they agree with the last range
// taken and not with dates typed since.
void DiagramaAsignacion::Imprimir(const QString& archivo, const QStringList& parametros)
{
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    // Clearing has to come first: the settings below would be lost after it, and those of an
    // earlier report could stay without it.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(archivo);
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    for (int i = 0; i < parametros.size() && i < reporte->StoredProcParam.Cantidad; ++i)
        reporte->StoredProcParam[i] = parametros.at(i);
    const QString empresa = EmpresaDelReporte();
    const QString formato = QStringLiteral("dd/MM/yyyy");
    reporte->Formulas[0] = QStringLiteral("FechaDesde = ") + FuncionesVarias::EntreComillas(FechaDesde.toString(formato));
    reporte->Formulas[1] = QStringLiteral("FechaHasta = ") + FuncionesVarias::EntreComillas(FechaHasta.toString(formato));
    reporte->Formulas[2] = QStringLiteral("Empresa = ") + FuncionesVarias::EntreComillas(empresa);
    reporte->Formulas[3] = QStringLiteral("fHora = ") + FuncionesVarias::EntreComillas(RelojSistema::Ahora().toString(QStringLiteral("HH:mm")));
    reporte->WindowState = 2;
    const QDate hoy = RelojSistema::Hoy();
    reporte->PrintDay = short(hoy.day());
    reporte->PrintMonth = short(hoy.month());
    reporte->PrintYear = short(hoy.year());
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    // Starts the report, so each setting has to be in place by now.
    reporte->SetAction(1);
}

#include "moc_DiagramaAsignacion.cpp"
