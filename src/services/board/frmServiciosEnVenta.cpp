/*
 * Builds the board window, fills it at load, routes its keys and stores its grid layout on
 * closing. The constructor creates the controls first, because the connections and the event
 * filter read them. Form_Load then reads permissions, lists and defaults with Cargando raised, and
 * the first showing sizes the panes again. After that, moving to another grid row reloads the
 * route pane, while key releases pass through eventFilter to FormKeyUp. Closing goes through
 * Form_Unload, which writes the column layout unless the user has asked for the original one. The
 * methods share their state through plain members, so the order of these steps matters.
 */
#include "frmServiciosEnVenta.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSplitter>
#include <QToolBox>
#include <QVBoxLayout>

#include "ColumnasServicios.h"
#include "app/ClsAplicacion.h"
#include "app/FuenteReporteAplicacion.h"
#include "app/Llamada.h"
#include "platform/ArchivosUsuario.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ClsSeguridad.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVentaInterno {

// Loading, saving and resetting the layout all reach this name through ArchivoConfiguracionGrilla.
// Changing it leaves the layouts users have already saved unread, and their grids start from the
// designed columns.
const QString kArchivoGrilla = QStringLiteral("GrillaServiciosEnVentaV0342.Zolm");

// The rights of the board's commands: the command's name and the permission
// it stands for in subsystem "Servicios en Venta".
const QList<ConjuntoPermisos::Derecho>& DerechosTablero()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Both texts of a pair are identifiers rather than captions: correcting a spelling or
    // an accent here would name a different right.
    static const QList<ConjuntoPermisos::Derecho> derechos = {
        {"cmdPBAListasPax_Exportar", "Lista de Pasajeros PBA - Exportar"},
        {"cmdReporteUnidades", "Reporte de Unidades (Serv. Venta-Estado)"},
        {"cmdComentariosCondicionesLegales", "Condiciones Legales"},
        {"cmdModificarEstadosMasivo", "Modificar Estados Masivo"},
        {"cmdUnidadesMultiple", "Asignar Multiples Micros"},
        {"cmdPermisoViajesEspRegistrarEventos", "Viajes Especiales - Registrar Eventos"},
        {"cmdPermisoViajesEspGenerarServicios", "Viajes Especiales - Generar Servicios"},
        {"cmdDescuentosServiciosModificar", "Descuentos Servicios - Modificar"},
        {"cmdPromocionesActivasModificar", "Promociones Activas - Modificar"},
        {"cmdPromocionesAgenciasModificar", "Promociones Agencias - Modificar"},
        {"cmdPromocionesAgenciasConsultar", "Promociones Agencias - Consultar"},
        {"cmdModificarTiposTarifa", "Tipos de Tarifa - Modificar"},
        {"cmdConsultarTiposTarifa", "Tipos de Tarifa - Consultar"},
        {"cmdTarifasServicios", "Tarifas Servicios"},
        {"cmdPromocionesActivasConsultar", "Promociones Activas - Consultar"},
        {"cmdDescuentosServiciosConsultar", "Descuentos Servicios - Consultar"},
        {"cmdPromociones", "Promociones"},
        {"cmdCNRTListas_Imprimir", "Lista de Pasajeros CNRT - Imprimir"},
        {"cmdCNRTListas_Exportar", "Lista de Pasajeros CNRT - Exportar"},
        {"cmdCNRTListas_Gestion", "Lista de Pasajeros CNRT - Gestión"},
        {"cmdImprimirInformeRG551", "Informe RG 551/2014"},
        {"cmdFueraLineaConsultar", "Servicios Fuera de Línea (Consultar)"},
        {"cmdFueraLineaPasajeros", "Servicios Fuera de Línea (Pasajeros)"},
        {"cmdFueraLineaEliminar", "Servicios Fuera de Línea (Eliminar)"},
        {"cmdFueraLineaModificar", "Servicios Fuera de Línea (Modificar)"},
        {"cmdFueraLineaCopiar", "Servicios Fuera de Línea (Copiar)"},
        {"cmdFueraLineaCrear", "Servicios Fuera de Línea (Crear)"},
        {"cmdPermisoModificarClase", "Modificar Clase del Servicio"},
        {"cmdViandasTipos", "Tipos De Viandas"},
        {"cmdComentariosParadaTransportista", "Comentarios en Paradas por Transportista"},
        {"cmdTopeReservas", "Tope de Reserva"},
        {"cmdRestriccionTramosCortos", "Restriccion Tramos Cortos"},
        {"cmdPuntosAdicionalesServicios", "Modificar Puntos Adicionales PFrecuentes"},
        {"cmdComisionServicioAgencia", "Asignar Comision Agencia"},
        {"CmdGruposServicios", "Grupos de Servicios"},
        {"cmdPermisoAgregarPasajerosInt", "Agregar Pasajero Int"},
        {"cmdPermisosModificarParametrosReintegros", "Modificar Parametros Reintegros"},
        {"cmdImprimir", "Imprimir Servicios en Venta"},
        {"cmdAsignarConductores", "Asignar Chofer"},
        {"cmdPermisosModificarLinea", "Modificar Linea"},
        {"cmdPermisosModificarPlantillaReintegros", "Modificar Plantilla Reintegros"},
        {"cmdPermisosServiciosVacioLinea", "Servicios Vacios Linea"},
        {"CmdModifTipo", "Modificar Tipo"},
        {"cmdComentarios", "Comentarios"},
        {"cmdInformes", "Informes"},
        {"cmdModifHoras", "Modificar HorasPactadas"},
        {"cmdVales", "Reintegros"},
        {"cmdRevolear", "Reubicacion Pax"},
        {"cmdModifInhabilitar", "Modificar Inhabilitar"},
        {"B_DesSer", "Servicios Desdobles"},
        {"cmdModifEstado", "Modificar Estado"},
        {"cmdAsignarVuelta", "Asignar Vuelta"},
        {"cmdOrdenSalida", "Modificar Orden de Salida"},
        {"cmdHorasKmPactadosTramo", "Horas / Km Pactados por Tramo"},
        {"cmdPersonalPreasignado", "Personal Preasignado"},
        {"cmdPreasignarPersonal", "Preasignar Personal"},
        {"cmdParametrosEmbarcados", "Parametros Embarcados"},
        {"cmdKmPactadosExcedidos", "Asignar Micros con Km pactados excedidos"},
        {"cmdNotificacionPlataforma", "Notificar Plataforma"},
        {"cmdAgenciaTrafico", "Asignar Agencias de Trafico"},
        {"cmdPriorizarServiciosVenta", "Priorizar Servicio a la Venta"},
        {"B_HojRut", "Hoja de Ruta"},
        {"cmdModificarFPago", "Modificar F.Pagos y Descuentos"},
        {"cmdAsignarUnidades", "Asignar Micros"},
        {"cmdPermisosServiciosEliminarVL", "Servicios Vacios Linea Eliminar"},
        {"cmdModifPromocion", "Modificar Promocion"},
        {"cmdServicioEventual", "Servicios Eventuales"},
        {"B_AdiSer", "Servicios Adicionales"},
        {"cmdPasajerosInternacionales", "Lista Pasajeros Int"},
        {"cmdPermisosModificarPool", "Modificar Pool"},
        {"cmdPermisoModificarInformacionPlantilla", "Modificar Informacion Plantilla"},
        {"cmdPermisoEmbarcados", "Embarcados"},
        {"cmdPlanilla", "Planilla"},
        {"cmdVacioLineaCopiar", "Servicios Vacíos Línea Copiar"},
        {"cmdInformeUbicacionUnidades", "Informe Ubicación de Unidades"},
        {"cmdInformeUbicacionPersonal", "Informe Ubicación de Personal"},
        {"cmdInformePlatafNotif", "Informe Plataformas Notificadas"},
        {"cmdInformeHistoricoServicio", "Informe Histórico de Servicio"},
    };
    return derechos;
}

// A twip is 1/1440 of an inch, so the pixel result depends on the screen's density. At 96 dots per
// inch a pixel is 15 twips, and 1155 twips come to 77 pixels.
int Twips(int twips, const QWidget* w, Qt::Orientation o) { return FuncionesVarias::TwipsAPixeles(twips, w, o); }

} // namespace frmServiciosEnVentaInterno
} // namespace

frmServiciosEnVenta::frmServiciosEnVenta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Servicios en Venta"), QStringLiteral("Servicios en Venta"))
{
    // AjustarVentana gives the window its place and maximizes it during the load, so centring is
    // turned off.
    Opciones.Centrar = false;
    // The load applies the rights itself, in its own order.
    Opciones.AplicarPermisos = false;
    // Escape belongs to FormKeyUp here, which uses it to close the geographic filter panel; it
    // must not also act on the whole window.
    Opciones.Escape = TeclaEscape::Nada;
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    Derechos = new ConjuntoPermisos(this, frmServiciosEnVentaInterno::DerechosTablero());
    // This comes before the connections and the event filter: the control pointers have no value
    // until it has run, and both of the later steps use them.
    CrearControles();
    ConectarFiltros();
    // Installed on the application, the filter sees the events of every window in the program,
    // which is why eventFilter checks which window a key belongs to.
    qApp->installEventFilter(this);
    NoSonCambios({this});
}

// Qt's base destructor deletes the child controls after this class's own members are gone, so a
// signal sent at that point would run a handler over dead members. The search for children is
// recursive and therefore covers controls nested inside the panes.
frmServiciosEnVenta::~frmServiciosEnVenta()
{
    qApp->removeEventFilter(this);
    // Controls losing the focus while the window goes must not reach it.
    const auto hijos = findChildren<QObject*>();
    for (QObject* hijo : hijos)
        hijo->disconnect(this);
}

// Nests three splitters: filters above the rest, then side bar, centre and route pane side by
// side, with the grid over its legend in the centre. A widget created with a QSplitter as its
// parent joins it at once, so creation order is pane order. UbicarPaneles finds the inner
// splitters by index and depends on that order.
void frmServiciosEnVenta::CrearControles()
{
    SSSplitter1 = Control<QSplitter>("SSSplitter1");
    SSSplitter1->setOrientation(Qt::Vertical);
    SSSplitter1->setChildrenCollapsible(false);
    SSFrame2 = new QFrame(SSSplitter1);
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    SSFrame2->setFrameShape(QFrame::StyledPanel);
    CrearFiltros();

    auto* medio = new QSplitter(Qt::Horizontal, SSSplitter1);
    medio->setObjectName(QStringLiteral("SSSplitter1_Medio"));
    medio->setChildrenCollapsible(false);
    dxSideBar1 = new BarraLateral(medio);
    dxSideBar1->setObjectName(QStringLiteral("dxSideBar1"));
    auto* centro = new QSplitter(Qt::Vertical, medio);
    centro->setObjectName(QStringLiteral("SSSplitter1_Centro"));
    centro->setChildrenCollapsible(false);
    dxDBGrid1 = new GrillaDatos(centro);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    SSPanel3 = new LeyendaGrillaDatos(centro);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel2 = new QFrame(medio);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setFrameShape(QFrame::StyledPanel);
    CrearRecorrido();
    // Only the centre pane, and the grid within it, has a stretch factor above zero. When the
    // window grows, the extra room goes to the grid while the side bar, route pane and legend keep
    // their sizes.
    medio->setStretchFactor(1, 1);
    centro->setStretchFactor(0, 1);
    centro->setStretchFactor(1, 0);
    medio->setStretchFactor(0, 0);
    medio->setStretchFactor(2, 0);
    SSSplitter1->setStretchFactor(1, 1);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->addWidget(SSSplitter1);

    CrearFiltrosGeograficos();
    CrearAlertasCNRT();

    CrearBarraLateral();
    CrearMenuContextual();
    connect(dxDBGrid1, &GrillaDatos::FilaEnfocadaCambio, this, &frmServiciosEnVenta::dxDBGrid1_OnChangeNode);

    connect(Gr_MaeCam, &vaSpread::MouseMove, this, [this](int, int, int x, int y) { MostrarTooltipRecorrido(x, y); });
    // Moving sideways within a row leaves the stop as shown, and a new row number of zero or below
    // is no stop to show.
    connect(Gr_MaeCam, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            MostrarParadaRecorrido(nuevaFila);
    });
    connect(B_Buscar, &QPushButton::clicked, this, [this] { BuscarServicios(true); });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    cmdSalir->installEventFilter(this);
}

void frmServiciosEnVenta::CrearRecorrido()
{
    Gr_MaeCam = new vaSpread(SSPanel2);
    Gr_MaeCam->setObjectName(QStringLiteral("Gr_MaeCam"));
    // Without tracking, Qt reports mouse moves only while a button is held down, and the stop's
    // tooltip has to follow a plain hover.
    Gr_MaeCam->setMouseTracking(true);
    FuncionesVarias::ConfigurarGrilla(Gr_MaeCam);
    Gr_MaeCam->SetMaxRows(0);
    Gr_MaeCam->SetMaxCols(0);
    lblParada = new QLabel(SSPanel2);
    lblParada->setObjectName(QStringLiteral("lblParada"));
    lblParada->setWordWrap(true);
    QFont negrita = lblParada->font();
    negrita.setBold(true);
    lblParada->setFont(negrita);
    panFueraLinea = new QGroupBox(QStringLiteral("Fuera de Linea"), SSPanel2);
    panFueraLinea->setObjectName(QStringLiteral("panFueraLinea"));
    auto* fuera = new QGridLayout(panFueraLinea);
    lblFueraLineaOrigen = new QLabel(panFueraLinea);
    lblFueraLineaOrigen->setObjectName(QStringLiteral("lblFueraLineaOrigen"));
    lblFueraLineaDestino = new QLabel(panFueraLinea);
    lblFueraLineaDestino->setObjectName(QStringLiteral("lblFueraLineaDestino"));
    for (QLabel* l : {lblFueraLineaOrigen, lblFueraLineaDestino}) {
        l->setWordWrap(true);
        l->setFont(negrita);
    }
    fuera->addWidget(new QLabel(QStringLiteral("Origen"), panFueraLinea), 0, 0);
    fuera->addWidget(lblFueraLineaOrigen, 1, 0);
    fuera->addWidget(new QLabel(QStringLiteral("Destino"), panFueraLinea), 2, 0);
    fuera->addWidget(lblFueraLineaDestino, 3, 0);
    fuera->setRowStretch(4, 1);
    panFueraLinea->hide();
    B_Buscar = new QPushButton(QStringLiteral("&Buscar"), SSPanel2);
    B_Buscar->setObjectName(QStringLiteral("B_Buscar"));
    cmdSalir = new QPushButton(QStringLiteral("&Volver"), SSPanel2);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (QPushButton* b : {B_Buscar, cmdSalir}) {
        // In a dialog, Qt lets Enter press an auto-default button. Turning that off keeps Enter in
        // a filter field from starting a search or closing the board.
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
    }
    auto* capa = new QVBoxLayout(SSPanel2);
    capa->setContentsMargins(3, 3, 3, 3);
    // The route grid and the off-line frame have the same stretch, and a hidden widget takes no
    // room in a layout, so whichever of the two is shown alone fills the pane.
    capa->addWidget(Gr_MaeCam, 1);
    capa->addWidget(panFueraLinea, 1);
    capa->addWidget(lblParada);
    capa->addSpacing(6);
    capa->addWidget(B_Buscar);
    capa->addWidget(cmdSalir);
}

// ---- load

bool frmServiciosEnVenta::Form_Load()
{
    // The order of the load matters. Permissions are read before the side bar and popup menu are
    // set up, and the lists are loaded before the company is written and before
    // CopiarParadasOrigen copies whatever the origin combo holds at that moment.
    ClsAplicacion& app = *Aplicacion();
    PrepararGrillaServicios();
    AjustarVentana();
    cryReporte551.Connect = QStringLiteral("DATABASE=") + app.Base + QStringLiteral(";SERVER=") + app.Servidor
                          + QStringLiteral(";DRIVER={SQL server};DSN=") + app.FuenteODBC + QStringLiteral(";UID=")
                          + app.Login + QStringLiteral(";PWD=") + app.Password;
    // The report control receives a bare pointer while ownership stays with this member, so the
    // source must not be released as long as a report may still read from it.
    m_fuenteReporte = std::make_unique<FuenteReporteAplicacion>(app);
    cryReporte551.SetFuenteDatos(m_fuenteReporte.get());
    // The security object may be null. No permissions are read then, and TienePermiso answers
    // false for every name.
    if (NEEDED1::Seguridad)
        NEEDED1::Seguridad->BuscarPermisos(this);
    // Raised while the load itself writes into the filters, so that handlers can tell these values
    // from the user's own changes. An early return added before it is lowered would leave the
    // board marked as loading.
    Cargando = true;
    CargarDisenioVentana();
    DepurarBarraLateral();
    ConfigurarMenuContextual();
    FuncionesVarias::ConfigurarFecha(Te_fec_desde);
    FuncionesVarias::ConfigurarFecha(TE_fec_hasta);
    NEEDED1::ConfigurarTexto(TE_Sercod, false, false);
    // The clock is read once for both ends, so a load that runs across midnight cannot begin with
    // a two-day range. With the times set below, the default search covers today from 00:00 to
    // 23:59.
    const QDate hoy = RelojSistema::Hoy();
    Te_fec_desde->SetValue(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    TE_fec_hasta->SetValue(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    txtHoraDesde->SetValue(QStringLiteral("00:00"));
    txtHoraHasta->SetValue(QStringLiteral("23:59"));
    VaciarRecorrido();
    chkTodos->setChecked(true);
    cmbEmpresa->SetText(app.Empresa);
    CopiarParadasOrigen();
    cmbLineas->setEditText(QString());
    SalirPresionado = false;
    Cargando = false;
    UbicarFiltrosGeograficos();
    return true;
}

// The grid's designed columns, then the user's arrangement when there is one.
void frmServiciosEnVenta::PrepararGrillaServicios()
{
    dxDBGrid1->FijarColumnas(ColumnasServicios::Disenio(dxDBGrid1->fontMetrics()));
    dxDBGrid1->FijarVistaPrevia(QStringLiteral("Anuncio"), Qt::blue, 2);
    dxDBGrid1->MostrarVistaPrevia(true);
    dxDBGrid1->FijarColorFoco(ColumnasServicios::ColorSistema(15915980));
    dxDBGrid1->Ordenar(QStringLiteral("HD_Empresa"));
    ColumnasServicios::CargarLeyenda(SSPanel3);
    // This stays last: the calls above set columns and sorting, and running them after the file
    // was read could undo what it restored.
    dxDBGrid1->CargarDisenio(ArchivoConfiguracionGrilla());
}

void frmServiciosEnVenta::AjustarVentana()
{
    OcuparArea();
    setWindowState(windowState() | Qt::WindowMaximized);
    // The window may not have its final size during the load, so these pane sizes are provisional
    // and showEvent sets them again.
    UbicarPaneles();
}

// The start sizes of the panes: the filters, the side bar, the route pane
// and the legend as tall or wide as they need, the grid the rest.
void frmServiciosEnVenta::UbicarPaneles()
{
    // These casts are unchecked and rely on the pane order made in CrearControles, where index 1
    // is the inner splitter both times. A pane inserted ahead of either one would make the cast
    // point at the wrong kind of widget.
    auto* medio = static_cast<QSplitter*>(SSSplitter1->widget(1));
    auto* centro = static_cast<QSplitter*>(medio->widget(1));
    // The floors keep the sums below workable while the splitter is still very small, as it can be
    // before its first layout.
    const int alto = std::max(SSSplitter1->height(), 200), ancho = std::max(SSSplitter1->width(), 400);
    // The taller of the designed height and what the filters ask for wins, so larger fonts are not
    // cut off. At 96 dots per inch a request for 90 pixels beats the designed 77.
    const int altoFiltros = std::max(frmServiciosEnVentaInterno::Twips(1155, this, Qt::Vertical), SSFrame2->sizeHint().height());
    SSSplitter1->setSizes({altoFiltros, alto - altoFiltros});
    // A side bar with no groups left is hidden and counted as zero wide, which gives its room to
    // the grid.
    const bool hayLateral = dxSideBar1->count() > 0;
    dxSideBar1->setVisible(hayLateral);
    const int lateral = hayLateral ? frmServiciosEnVentaInterno::Twips(2340, this, Qt::Horizontal) : 0;
    // The route pane never starts below 340 pixels. At 96 dots per inch its designed width is only
    // 141, so 340 applies; with a 156 pixel side bar in a 1200 pixel window, the grid gets 704.
    const int recorrido = std::max(frmServiciosEnVentaInterno::Twips(2115, this, Qt::Horizontal), 340);
    medio->setSizes({lateral, std::max(ancho - lateral - recorrido, 100), recorrido});
    const int anchoCentro = std::max(ancho - lateral - recorrido, 100);
    // The legend's height depends on the width it has to wrap in, so the centre width must be
    // known first. The designed minimum is halved in whole pixels: 81 gives 40.
    const int leyenda = std::max(frmServiciosEnVentaInterno::Twips(1215, this, Qt::Vertical) / 2, SSPanel3->heightForWidth(anchoCentro));
    centro->setSizes({std::max(alto - altoFiltros - leyenda, 100), leyenda});
}

void frmServiciosEnVenta::showEvent(QShowEvent* evento)
{
    Ventana::showEvent(evento);
    // Only the first showing places the panes. Later ones, such as after hiding the window, keep
    // the sizes the user has dragged.
    if (!m_panelesUbicados) {
        m_panelesUbicados = true;
        UbicarPaneles();
        UbicarFiltrosGeograficos();
    }
}

// The design procedure: the lists it names, then the switches and the pool,
// quality and service-type lists, in the order its result sets come.
void frmServiciosEnVenta::CargarDisenioVentana()
{
    ClsAplicacion& app = *Aplicacion();
    app.CargarControlesMR(this, Llamada(QStringLiteral("frmServiciosEnVenta_Combos_Cargar9")).Texto(app.Empresa).Texto(app.Legajo),
                          false);
    // When the procedure returns nothing beyond the combos, the three switches below keep their
    // initial false.
    if (!app.HayMasResultados())
        return;
    // No new statement is sent here: the pending one stands for the next result set of the
    // procedure already run. The reads must therefore follow the order in which the procedure
    // returns its sets.
    if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        // Any number above zero turns this one on, and text that is not a number converts to 0 and
        // leaves it off. The two switches below need exactly "1", so a "2" would count here but
        // not there.
        PermisoTarjetasTacografo = app.Campo(QStringLiteral("PermisoTarjetasTacografo")).trimmed().toDouble() > 0;
        GPSHabilitado = app.Campo(QStringLiteral("GPSHabilitado")) == QLatin1String("1");
        UtilizaNroOrdenAuto = app.Campo(QStringLiteral("UtilizaNroOrdenAuto")) == QLatin1String("1");
    }
    for (CuadroCombo* combo : {cmbPool, cmbCalidades, cmbTipoServicio}) {
        if (combo != cmbPool && !app.HayMasResultados())
            return;
        if (!app.HayMasResultados())
            return;
        app.ComboCargarSQLMR(combo, Sentencia::Pendiente());
    }
    app.HayMasResultados();
}

// Copies the texts only, without any item data. The items are added to what a combo already holds,
// so the four combos are expected to be empty when this runs.
void frmServiciosEnVenta::CopiarParadasOrigen()
{
    QStringList paradas;
    for (int i = 0; i < cmbParadaOrigen->count(); ++i)
        paradas << cmbParadaOrigen->itemText(i);
    for (CuadroCombo* combo : {cmbParadaDestino, cmbParadaPasaPor, cmbParadaPasaPor2, cmbParadaNoPasaPor}) {
        // Filling and clearing would otherwise send change signals to the filter handlers. The
        // block lasts for one turn of the loop and ends by itself.
        const QSignalBlocker bloqueo(combo);
        combo->addItems(paradas);
        // Qt selects the first item when items are added to an empty combo. Without this reset,
        // each filter would start out set to the first stop in the list.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
}

bool frmServiciosEnVenta::TienePermiso(const QString& nombre) const
{
    // The null test must come first, since the call goes through that pointer. With no security
    // object the right is refused rather than granted.
    return NEEDED1::Seguridad && NEEDED1::Seguridad->UsuarioTienePermiso(Permisos::Tag(this), nombre);
}

// ---- the layout file

QString frmServiciosEnVenta::ArchivoConfiguracionGrilla() const
{
    return Plataforma::ArchivoDeUsuario(Aplicacion()->Usuario, frmServiciosEnVentaInterno::kArchivoGrilla);
}

void frmServiciosEnVenta::RestaurarConfiguracionOriginal()
{
    // Any answer other than Yes, including closing the box, leaves both the file and the current
    // layout alone.
    if (Plataforma::MsgBox(QStringLiteral("¿Desea volver a la configuración original?"), vb::vbYesNo | vb::vbCritical,
                           QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;
    // The result is ignored because a file that was never saved is no problem: the next opening
    // uses the designed columns either way.
    QFile::remove(ArchivoConfiguracionGrilla());
    // Tells Form_Unload not to save. Otherwise closing the board would write the present
    // arrangement back into the file just deleted, and the reset would be lost.
    ConfiguracionOriginal = true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Para ver la configuración original debe salir y volver a entrar a la "
                                                   "pantalla.  No se grabarán los cambios en la configuración al salir"));
    mnuPopConfiguracionPorDefecto->setVisible(false);
    mnuSepConfiguracion->setVisible(false);
}

// ---- focused row, keys, exit

void frmServiciosEnVenta::dxDBGrid1_OnChangeNode()
{
    GuardarPosicionGrilla();
    CargarRecorrido();
}

// Takes Visual Basic key codes and shift masks, in which 115 is F4 and 4 is Alt. The order decides
// who gets a key: closing the window, then the field's own editing, then the board's shortcuts,
// and last the geographic panel. Masks are compared for equality, so Ctrl+Alt+L arrives as 2 + 4 =
// 6 and does not clear the panel's filters.
void frmServiciosEnVenta::FormKeyUp(int codigo, int shift)
{
    if (codigo == 115 && shift == 4) {
        close();
        return;
    }
    // In a text, date or number field its own editing keys come first (Ctrl+A selects its text).
    if (TeclaDelCampo(codigo, shift))
        return;
    if (EjecutarAtajoTeclado(codigo, shift))
        return;
    // The keys below belong to the panel and do nothing while it is hidden. This also means that
    // Escape, although it calls a toggle, can only close the panel and never open it.
    if (picFiltrosGeograficos->isHidden())
        return;
    if (codigo == Plataforma::Tecla::Escape)
        AlternarFiltrosGeograficos();
    else if (codigo == 76 && shift == 4)
        LimpiarFiltrosGeograficos();
    else if (codigo == 65 && shift == 4)
        OcultarFiltrosGeograficos();
}

bool frmServiciosEnVenta::eventFilter(QObject* objeto, QEvent* evento)
{
    // Noted on the press because the click that closes the window comes only with the release;
    // code that runs between the two can already tell that the user is leaving.
    if (objeto == cmdSalir && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
        SalirPresionado = true;
    // Every release follows a press of its own: a press starts a new key,
    // whatever the address and time the platform gives its release.
    if (evento->type() == QEvent::KeyPress)
        m_ultimaTecla = nullptr;
    if (evento->type() == QEvent::KeyRelease && isVisible()) {
        auto* w = qobject_cast<QWidget*>(objeto);
        // A release travels up from the focused control: it is acted on once,
        // where it starts.
        // The platform may deliver each new event at the same address: its time tells them apart.
        // The shift keys' own releases are no commands: Ctrl let go before
        // the letter leaves the letter its Ctrl (EstadoShiftVb).
        auto* k = static_cast<QKeyEvent*>(evento);
        const int tecla = k->key();
        const bool modificador = tecla == Qt::Key_Shift || tecla == Qt::Key_Control || tecla == Qt::Key_Alt || tecla == Qt::Key_Meta;
        // Recognizes one release on its way up through the parents. Let go in a combo's edit
        // field, it is seen first at the field, then at the combo and then at the window; the
        // later two contain the first receiver and share its address and time, so they are
        // skipped.
        const bool yaVisto = evento == m_ultimaTecla && k->timestamp() == m_ultimaMarca && w && m_ultimoReceptor
                             && w->isAncestorOf(m_ultimoReceptor);
        // A dialog opened from the board is a window of its own, so keys released in it never run
        // the board's commands.
        if (w && w->window() == this && !modificador && !yaVisto) {
            // The command may delete the control that had the focus. A guarded pointer then
            // becomes null instead of keeping a dead address for the next comparison.
            const QPointer<QWidget> receptor(w);
            const auto recordar = [this, evento, k, &receptor] {
                m_ultimaTecla = evento;
                m_ultimaMarca = k->timestamp();
                m_ultimoReceptor = receptor;
            };
            recordar();
            // A key held down sends a stream of repeated releases. Only the real one at the end
            // runs the command, so holding a shortcut does not start it again and again.
            if (!k->isAutoRepeat()) {
                FormKeyUp(Plataforma::CodigoTeclaVb(tecla), Plataforma::EstadoShiftVb(k));
                // Keys pressed in what the command showed are done by now: this
                // release, travelling on up, is still the one acted on.
                recordar();
            }
        }
    }
    // A release acted on above is not swallowed here: the base class decides, and the focused
    // control can still receive it.
    return Ventana::eventFilter(objeto, evento);
}

void frmServiciosEnVenta::closeEvent(QCloseEvent* evento)
{
    // Runs ahead of the base class so that the grid and the filter panel are still whole when they
    // are emptied, hidden and saved.
    Form_Unload();
    Ventana::closeEvent(evento);
}

void frmServiciosEnVenta::Form_Unload()
{
    // A window can receive more than one close event. The second must not repeat the unloading or
    // write the layout again from a grid already emptied.
    if (m_descargada)
        return;
    m_descargada = true;
    if (!picFiltrosGeograficos->isHidden())
        picFiltrosGeograficos->hide();
    // Only the instance registered as the live one for this class is unloaded, so closing another
    // copy leaves that registration alone.
    if (Ventana::InstanciaViva(staticMetaObject.className()) == this)
        Descargar();
    // Only the rows are dropped at this point; the grid object must survive it, because the layout
    // is read from it next.
    dxDBGrid1->Vaciar();
    if (!ConfiguracionOriginal)
        dxDBGrid1->GuardarDisenio(ArchivoConfiguracionGrilla());
}

ZOLM_VENTANA(frmServiciosEnVenta)

#include "moc_frmServiciosEnVenta.cpp"
