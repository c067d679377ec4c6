// The board's window, its load, the filters with their focus rules and the search.
#include "frmPlanificacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "planning/ImagenesPlanificacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/MISCPROC.h"
#include "ui/NEEDED1.h"
#include "ui/PanelFlotante.h"
#include "ui/RegistroVentanas.h"
#include "ui/basDeclaraciones.h"
#include "ui/clsGrilla.h"
#include "ui/EstiloNegrita.h"

namespace {
namespace frmPlanificacionInterno {

QPushButton* Selector(QPushButton* boton, const QString& ayuda = QString())
{
    boton->setIcon(ImagenesPlanificacion::Selector());
    boton->setFixedWidth(26);
    if (!ayuda.isEmpty())
        boton->setToolTip(ayuda);
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

void ConAyuda(QWidget* control, const QString& ayuda) { control->setToolTip(ayuda); }

} // namespace frmPlanificacionInterno
} // namespace

frmPlanificacion::frmPlanificacion(QWidget* padre)
    : Ventana(padre, QStringLiteral("Planificación"), QStringLiteral("Planificacion"))
{
    namespace I = frmPlanificacionInterno;
    Opciones.Escape = TeclaEscape::Nada;
    Opciones.AltF4 = TeclaAltF4::Cierra;

    // ---- commands
    SSFrame2 = Control<QGroupBox>("SSFrame2");
    B_CreMod = Control<QPushButton>("B_CreMod", QStringLiteral("&Crear Modelo"));
    CB_modificar_modelo = Control<QPushButton>("CB_modificar_modelo", QStringLiteral("&Modif. Mod."));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular Mod."));
    B_PonVta = Control<QPushButton>("B_PonVta", QStringLiteral("&Poner a la Venta"), QStringLiteral("Poner en Venta"));
    cmdPuestaVentaAutomatica = Control<QPushButton>("cmdPuestaVentaAutomatica", QStringLiteral("Pues&ta Autóm."),
                                                    QStringLiteral("Poner en Venta"));
    cmdImprimirModelo = Control<QPushButton>("cmdImprimirModelo", QStringLiteral("&Imprimir"));
    B_Ruta = Control<QPushButton>("B_Ruta", QStringLiteral("&Rutas"), QStringLiteral("Hoja de Ruta"));
    B_Recorrido = Control<QPushButton>("B_Recorrido", QStringLiteral("Recorrido&s"));
    B_Calidad = Control<QPushButton>("B_Calidad", QStringLiteral("Cali&dad"));
    cmdLineas = Control<QPushButton>("cmdLineas", QStringLiteral("Li&neas"));
    cmdTiposTarifa = Control<QPushButton>("cmdTiposTarifa", QStringLiteral("Tipos Tari&fa"), QStringLiteral("Tipos de Tarifas"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    {
        auto* capa = new QHBoxLayout(SSFrame2);
        capa->setContentsMargins(6, 4, 6, 4);
        for (QPushButton* b : {B_CreMod, CB_modificar_modelo, cmdAnular, B_PonVta, cmdPuestaVentaAutomatica,
                               cmdImprimirModelo, B_Ruta, B_Recorrido, B_Calidad, cmdLineas, cmdTiposTarifa})
            capa->addWidget(b);
        capa->addStretch(1);
        capa->addWidget(cmdSalir);
    }

    // ---- filters
    SSFrame3 = Control<QGroupBox>("SSFrame3");
    Label1 = Control<QLabel>("Label1", QStringLiteral("&Empresa"));
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    I::ConAyuda(cmbEmpresa, QStringLiteral("CTRL-S para la selección de empresas"));
    cmdSeleccionarEmpresa = I::Selector(Control<QPushButton>("cmdSeleccionarEmpresa"),
                                        QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"));
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    Label4 = Control<QLabel>("Label4", QStringLiteral("&Oficina de Trafico"));
    cmbAgenciasTrafico = Control<CuadroCombo>("cmbAgenciasTrafico");
    cmdSeleccionarOficinaTrafico = I::Selector(Control<QPushButton>("cmdSeleccionarOficinaTrafico"));
    chkTodasAgencias = Control<QCheckBox>("chkTodasAgencias", QStringLiteral("T&odas"));
    lblTituloPool = Control<QLabel>("lblTituloPool", QStringLiteral("P&ool"));
    cmbPool = Control<CuadroCombo>("cmbPool");
    I::ConAyuda(cmbPool, QStringLiteral("CTRL-S para la selección de pool"));
    cmdSeleccionarPool = I::Selector(Control<QPushButton>("cmdSeleccionarPool"),
                                     QStringLiteral("Selección de pool (CTRL-S sobre el combo)"));
    chkBaja = Control<QCheckBox>("chkBaja", QStringLiteral("Dados de Baja"));
    cmdFiltrosGeograficos = Control<QPushButton>("cmdFiltrosGeograficos", QStringLiteral("Filtros    &Geog. "));
    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar"));
    Label1->setBuddy(cmbEmpresa);
    Label4->setBuddy(cmbAgenciasTrafico);
    lblTituloPool->setBuddy(cmbPool);
    for (CuadroCombo* c : {cmbEmpresa, cmbAgenciasTrafico, cmbPool}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(c == cmbPool ? 8 : 14);
    }
    {
        auto* capa = new QHBoxLayout(SSFrame3);
        capa->setContentsMargins(6, 4, 6, 4);
        capa->addWidget(Label1);
        capa->addWidget(cmbEmpresa, 2);
        capa->addWidget(cmdSeleccionarEmpresa);
        capa->addWidget(chkTodasEmpresas);
        capa->addSpacing(10);
        capa->addWidget(Label4);
        capa->addWidget(cmbAgenciasTrafico, 2);
        capa->addWidget(cmdSeleccionarOficinaTrafico);
        capa->addWidget(chkTodasAgencias);
        capa->addSpacing(10);
        capa->addWidget(lblTituloPool);
        capa->addWidget(cmbPool, 1);
        capa->addWidget(cmdSeleccionarPool);
        capa->addSpacing(10);
        capa->addWidget(chkBaja);
        capa->addStretch(1);
        capa->addWidget(cmdFiltrosGeograficos);
        capa->addWidget(B_Buscar);
    }

    // ---- geographic filters
    picFiltrosGeograficos = Control<QFrame>("picFiltrosGeograficos");
    picFiltrosGeograficos->setFrameShape(QFrame::Panel);
    picFiltrosGeograficos->setFrameShadow(QFrame::Raised);
    picFiltrosGeograficos->setAutoFillBackground(true);
    const QString ayudaRegion = QStringLiteral("CTRL-S para la selección de regiones");
    const QString ayudaSelectorRegion = QStringLiteral("Selección de regiones (CTRL-S sobre el combo)");
    lblFGProvOrigen = Control<QLabel>("lblFGProvOrigen", QStringLiteral("Prov. Origen"));
    cboRegionOrigen = Control<CuadroCombo>("cboRegionOrigen");
    I::ConAyuda(cboRegionOrigen, ayudaRegion);
    cmdSeleccionarPunto1 = I::Selector(Control<QPushButton>("cmdSeleccionarPunto1"), ayudaSelectorRegion);
    Label2 = Control<QLabel>("Label2", QStringLiteral("Prov. Destino"));
    cboRegionDestino = Control<CuadroCombo>("cboRegionDestino");
    I::ConAyuda(cboRegionDestino, ayudaRegion);
    cmdSeleccionarPunto2 = I::Selector(Control<QPushButton>("cmdSeleccionarPunto2"), ayudaSelectorRegion);
    Label13 = Control<QLabel>("Label13", QStringLiteral("Parada Origen"));
    cmbParadaOrigen = Control<CuadroCombo>("cmbParadaOrigen");
    I::ConAyuda(cmbParadaOrigen, QStringLiteral("CTRL-S para la selección de paradaorigen"));
    cmdSeleccionarParadaOrigen = I::Selector(Control<QPushButton>("cmdSeleccionarParadaOrigen"),
                                             QStringLiteral("Selección de paradaorigen (CTRL-S sobre el combo)"));
    Label14 = Control<QLabel>("Label14", QStringLiteral("Parada Destino"));
    cmbParadaDestino = Control<CuadroCombo>("cmbParadaDestino");
    I::ConAyuda(cmbParadaDestino, QStringLiteral("CTRL-S para la selección de paradadestino"));
    cmdSeleccionarParadaDestino = I::Selector(Control<QPushButton>("cmdSeleccionarParadaDestino"),
                                              QStringLiteral("Selección de paradadestino (CTRL-S sobre el combo)"));
    Label15 = Control<QLabel>("Label15", QStringLiteral("Pasa por"));
    cmbParadaPasaPor = Control<CuadroCombo>("cmbParadaPasaPor");
    I::ConAyuda(cmbParadaPasaPor, QStringLiteral("CTRL-S para la selección de paradapasapor"));
    cmdSeleccionarParadaPasaPor = I::Selector(Control<QPushButton>("cmdSeleccionarParadaPasaPor"),
                                              QStringLiteral("Selección de paradapasapor (CTRL-S sobre el combo)"));
    Label16 = Control<QLabel>("Label16", QStringLiteral("Linea"));
    cmbLineas = Control<CuadroCombo>("cmbLineas");
    I::ConAyuda(cmbLineas, QStringLiteral("CTRL-S para la selección de lineas"));
    cmdSeleccionarLineas = I::Selector(Control<QPushButton>("cmdSeleccionarLineas"),
                                       QStringLiteral("Selección de lineas (CTRL-S sobre el combo)"));
    cmdCancelarFiltroGeografico = Control<QPushButton>("cmdCancelarFiltroGeografico", QStringLiteral("Aceptar"));
    cmdCancelarFiltroGeografico->setToolTip(QStringLiteral("Aceptar filtros geográficos (ALT-A / ESC)"));
    cmdLimpiarFiltrosGeograficos = Control<QPushButton>("cmdLimpiarFiltrosGeograficos", QStringLiteral("Limpiar"));
    cmdLimpiarFiltrosGeograficos->setToolTip(QStringLiteral("Limpia los filtros geográficos (ALT-L)"));
    {
        auto* capa = new QGridLayout(picFiltrosGeograficos);
        capa->setContentsMargins(10, 8, 10, 8);
        const QList<std::tuple<QLabel*, CuadroCombo*, QPushButton*>> filas = {
            {lblFGProvOrigen, cboRegionOrigen, cmdSeleccionarPunto1},
            {Label2, cboRegionDestino, cmdSeleccionarPunto2},
            {Label13, cmbParadaOrigen, cmdSeleccionarParadaOrigen},
            {Label14, cmbParadaDestino, cmdSeleccionarParadaDestino},
            {Label15, cmbParadaPasaPor, cmdSeleccionarParadaPasaPor},
            {Label16, cmbLineas, cmdSeleccionarLineas}};
        int f = 0;
        for (const auto& [etiqueta, combo, boton] : filas) {
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(34);
            capa->addWidget(etiqueta, f, 0);
            capa->addWidget(combo, f, 1);
            capa->addWidget(boton, f, 2);
            ++f;
        }
        auto* botones = new QHBoxLayout;
        botones->addStretch(1);
        botones->addWidget(cmdLimpiarFiltrosGeograficos);
        botones->addWidget(cmdCancelarFiltroGeografico);
        capa->addLayout(botones, f, 0, 1, 3);
    }
    picFiltrosGeograficos->hide();

    // ---- rights
    pctPermisos = Control<QFrame>("pctPermisos");
    const QList<std::tuple<QPushButton**, const char*, const char*>> permisos = {
        {&cmdPermisoPreVincularModelo, "cmdPermisoPreVincularModelo", "Pre-Vinculación de Modelos"},
        {&cmdPermisoModificarClase, "cmdPermisoModificarClase", "Modificar Clase del Servicio"},
        {&cmdAsignarVianda, "cmdAsignarVianda", "Asignar Viandas"},
        {&cmdAsignarVuelta, "cmdAsignarVuelta", "Modelos Asignar Vuelta"},
        {&cmdPreasignarPersonal, "cmdPreasignarPersonal", "Preasignar Personal Modelo"},
        {&cmdPermGrupoModelos, "cmdPermGrupoModelos", "Grupo Modelos"},
        {&cmdPermPonerALaVenta, "cmdPermPonerALaVenta", "Poner en Venta"},
        {&cmdPermisoDesStock, "cmdPermisoDesStock", "DesStockear Butacas"},
        {&cmdPermisoModificarModelo, "cmdPermisoModificarModelo", "Inhabilitar Paradas de Modelos"},
        {&cmdPermisoStock, "cmdPermisoStock", "Stockear Butacas"},
        {&cmdTopeReservas, "cmdTopeReservas", "Tope de Reserva"},
        {&cmdPermisoModificarRecorrido, "cmdPermisoModificarRecorrido", "Modificar Recorrido del Servicio"},
        {&cmdPermisoAgenciaTrafico, "cmdPermisoAgenciaTrafico", "Asignar Agencias de Trafico"}};
    for (const auto& [miembro, nombre, derecho] : permisos) {
        *miembro = Control<QPushButton>(nombre, QString(), QString::fromUtf8(derecho));
        (*miembro)->setParent(pctPermisos);
        (*miembro)->hide();
    }
    pctPermisos->hide();

    // ---- grids
    VSElastic5 = Control<QFrame>("VSElastic5");
    GR_PlaSer = Control<vaSpread>("GR_PlaSer");
    Gr_MaeCamPlan = Control<vaSpread>("Gr_MaeCamPlan");
    panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    Label7 = Control<QLabel>("Label7", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    lblItems = Control<QLabel>("lblItems", QStringLiteral("0 Items"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(ImagenesPlanificacion::Copiar());
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdCopiarAlPortapapeles->setFixedWidth(30);
    imgEstadoAc = Control<QLabel>("imgEstadoAc");
    imgEstadoAc->setPixmap(ImagenesPlanificacion::EstadoActivo());
    Label6 = Control<QLabel>("Label6", QStringLiteral("Activo"));
    imgEstadoIn = Control<QLabel>("imgEstadoIn");
    imgEstadoIn->setPixmap(ImagenesPlanificacion::EstadoInactivo());
    Label8 = Control<QLabel>("Label8", QStringLiteral("Inactivo"));
    imgPVAutomatica = Control<QLabel>("imgPVAutomatica");
    imgPVAutomatica->setPixmap(ImagenesPlanificacion::PuestaVentaAutomatica());
    Label3 = Control<QLabel>("Label3", QStringLiteral("Puesta a la venta automatica"));
    imgAnular = Control<QLabel>("imgAnular");
    imgAnular->setPixmap(ImagenesPlanificacion::Anular());
    imgAnular->hide();
    imgDesAnular = Control<QLabel>("imgDesAnular");
    imgDesAnular->setPixmap(ImagenesPlanificacion::DesAnular());
    imgDesAnular->hide();
    {
        auto* busqueda = new QHBoxLayout(panBusqueda);
        busqueda->setContentsMargins(6, 2, 6, 2);
        busqueda->addWidget(Label7);
        busqueda->addWidget(lblBusqueda, 1);
        EstiloNegrita::Fijar(lblBusqueda);

        auto* arriba = new QHBoxLayout;
        arriba->addWidget(panBusqueda, 1);
        arriba->addWidget(lblItems);
        arriba->addWidget(cmdCopiarAlPortapapeles);

        auto* leyendas = new QHBoxLayout;
        for (QLabel* l : {imgEstadoAc, Label6, imgEstadoIn, Label8, imgPVAutomatica, Label3}) {
            leyendas->addWidget(l);
            if (l == Label6 || l == Label8)
                leyendas->addSpacing(12);
        }
        leyendas->addStretch(1);

        auto* izquierda = new QVBoxLayout;
        izquierda->addLayout(arriba);
        izquierda->addWidget(GR_PlaSer, 1);
        izquierda->addLayout(leyendas);

        auto* capa = new QHBoxLayout(VSElastic5);
        capa->setContentsMargins(4, 4, 4, 4);
        capa->addLayout(izquierda, 1);
        capa->addWidget(Gr_MaeCamPlan);
        Gr_MaeCamPlan->setFixedWidth(FuncionesVarias::TwipsAPixeles(4300, this, Qt::Horizontal));
        Gr_MaeCamPlan->SetDisplayRowHeaders(false);
    }

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(6, 6, 6, 6);
    capa->setSpacing(4);
    capa->addWidget(SSFrame2);
    capa->addWidget(SSFrame3);
    capa->addWidget(VSElastic5, 1);
    capa->addWidget(pctPermisos);

    // ---- popup menu
    mnuPop = new QMenu(QStringLiteral(" "), this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    auto item = [this](const char* nombre, const QString& texto) {
        QAction* a = mnuPop->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        return a;
    };
    mnuPopCrear = item("mnuPopCrear", QStringLiteral("&Crear Modelo"));
    mnuPopModificar = item("mnuPopModificar", QStringLiteral("&Modificar Modelo"));
    mnuPopActivar = item("mnuPopActivar", QStringLiteral("&Activar para la Simulación"));
    mnuPopComentario = item("mnuPopComentario", QStringLiteral("&Ver Comentario"));
    mnuPopBaja = item("mnuPopBaja", QStringLiteral("A&nular Modelo"));
    mnupopAsignarVuelta = item("mnupopAsignarVuelta", QStringLiteral("Asi&gnar Vuelta"));
    mnuPopLinea1 = mnuPop->addSeparator();
    mnuPopLinea1->setObjectName(QStringLiteral("mnuPopLinea1"));
    mnuPopVenta = item("mnuPopVenta", QStringLiteral("Poner a la &Venta"));
    mnuPopImprimir = item("mnuPopImprimir", QStringLiteral("&Imprimir"));
    mnuPopLinea2 = mnuPop->addSeparator();
    mnuPopLinea2->setObjectName(QStringLiteral("mnuPopLinea2"));
    mnuPopRutas = item("mnuPopRutas", QStringLiteral("&Rutas"));
    mnuPopRecorridos = item("mnuPopRecorridos", QStringLiteral("R&ecorridos"));
    mnuPopCalidades = item("mnuPopCalidades", QStringLiteral("Ca&lidades"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    for (QTimer* t : {Timer1, Timer2}) {
        t->setInterval(100);
        t->setSingleShot(false);
    }
    m_centrado = new QTimer(this);
    m_centrado->setSingleShot(true);
    m_centrado->setInterval(250);
    connect(m_centrado, &QTimer::timeout, this, [this] {
        if (isVisible() && !isMaximized())
            FuncionesVarias::CentrarFormulario(this, false);
    });

    objGrilla = std::make_unique<clsGrilla>();
    ConectarFiltros();
    ConectarGrilla();
    resize(std::max(sizeHint().width(), FuncionesVarias::TwipsAPixeles(12780, this, Qt::Horizontal)),
           std::max(760, FuncionesVarias::TwipsAPixeles(9300, this, Qt::Vertical)));
}

frmPlanificacion::~frmPlanificacion()
{
    qApp->removeEventFilter(this);
    // The controls outlive this part of the window: what they signal while they go reaches nothing.
    for (QObject* hijo : findChildren<QObject*>())
        hijo->disconnect(this);
}

// ---------------------------------------------------------------- load

bool frmPlanificacion::Form_Load()
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    objGrilla->SetGrilla(GR_PlaSer);
    objGrilla->SetLabelBusqueda(lblBusqueda);
    objGrilla->SetColumnaBusqueda(2);
    // The rights were applied from the tags before the load.
    HabilitarMenuPopup();
    // The popup shows the annul mode of "Dados de Baja" before the first search too.
    ConfigurarModoAnulacion();
    for (vaSpread* g : {GR_PlaSer, Gr_MaeCamPlan}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    Cargando = true;
    {
        // Filling a list selects nothing: the combos' events wait for the user.
        std::vector<std::unique_ptr<QSignalBlocker>> silencio;
        for (CuadroCombo* c : findChildren<CuadroCombo*>())
            silencio.push_back(std::make_unique<QSignalBlocker>(c));
        app->CargarControlesMR(this, Llamada(QStringLiteral("frmPlanificacion_Design3")).Texto(app->Empresa).Texto(app->Legajo),
                               true);
    }
    cmbEmpresa->setEditText(app->Empresa);
    CopiarParadasOrigen();
    NoValidar = false;
    Cargando = false;
    MarcarFiltrosGeograficos();
    qApp->installEventFilter(this);
    return true;
}

// ---------------------------------------------------------------- filters

void frmPlanificacion::ConectarFiltros()
{
    // Pickers: the combo's items in the pick-from-grid dialog; Ctrl+S opens it too.
    const QList<std::tuple<CuadroCombo*, QPushButton*, bool, QString>> selectores = {
        {cmbEmpresa, cmdSeleccionarEmpresa, true, QStringLiteral("Empresa")},
        {cmbAgenciasTrafico, cmdSeleccionarOficinaTrafico, false, QStringLiteral("Oficina de Tráfico")},
        {cmbPool, cmdSeleccionarPool, true, QStringLiteral("Pool")},
        {cboRegionOrigen, cmdSeleccionarPunto1, true, QStringLiteral("Punto 1")},
        {cboRegionDestino, cmdSeleccionarPunto2, true, QStringLiteral("Punto 2")},
        {cmbParadaOrigen, cmdSeleccionarParadaOrigen, true, QStringLiteral("ParadaOrigen")},
        {cmbParadaDestino, cmdSeleccionarParadaDestino, true, QStringLiteral("ParadaDestino")},
        {cmbParadaPasaPor, cmdSeleccionarParadaPasaPor, true, QStringLiteral("ParadaPasaPor")},
        {cmbLineas, cmdSeleccionarLineas, true, QStringLiteral("Lineas")}};
    for (const auto& [combo, boton, conCtrlS, titulo] : selectores) {
        connect(boton, &QPushButton::clicked, this, [this, combo = combo, titulo = titulo] { AbrirSelector(combo, titulo); });
        if (conCtrlS)
            connect(combo, &CuadroCombo::KeyUp, this, [this, combo = combo, titulo = titulo](int* codigo, int shift) {
                if (*codigo == 83 && (shift & 2))
                    AbrirSelector(combo, titulo);
            });
        // Enter selects the first item that contains the typed text.
        connect(combo, &CuadroCombo::KeyPress, this, [combo = combo](int* codigo) {
            if (*codigo == Plataforma::Tecla::Enter) {
                FuncionesVarias::ComboBuscarTexto(combo);
                *codigo = 0;
            }
        });
    }

    // Company.
    connect(cmbEmpresa, &QComboBox::editTextChanged, this, [this] {
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    });
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            ClickEmpresa();
    });
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, &frmPlanificacion::SalidaEmpresa);
    connect(chkTodasEmpresas, &QCheckBox::toggled, this, &frmPlanificacion::ClickTodasEmpresas);

    // Traffic office.
    connect(cmbAgenciasTrafico, &QComboBox::editTextChanged, this, [this] {
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgenciasTrafico);
    });
    connect(cmbAgenciasTrafico, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice < 0 || cmbAgenciasTrafico->currentText().trimmed().isEmpty())
            return;
        chkTodasAgencias->setChecked(false);
        VaciarGrillas();
    });
    connect(cmbAgenciasTrafico, &CuadroCombo::LostFocus, this, &frmPlanificacion::SalidaOficina);
    connect(chkTodasAgencias, &QCheckBox::toggled, this, &frmPlanificacion::ClickTodasAgencias);

    // Pool: silently emptied when it is not an item.
    connect(cmbPool, &QComboBox::editTextChanged, this, [this] { FuncionesVarias::ComboValidarCodigo(cmbPool); });
    connect(cmbPool, &CuadroCombo::LostFocus, this, [this] {
        if (focusWidget() != cmbPool && !FuncionesVarias::ComboValidarCodigo(cmbPool))
            cmbPool->setEditText(QString());
    });

    // Regions: typing empties the grids; an unknown code is reported.
    for (CuadroCombo* region : {cboRegionOrigen, cboRegionDestino}) {
        connect(region, &QComboBox::editTextChanged, this, [this, region] {
            FuncionesVarias::ComboValidarCodigoOpcional(false, region);
            VaciarGrillas();
            MarcarFiltrosGeograficos();
        });
        connect(region, &QComboBox::currentIndexChanged, this, [this] { MarcarFiltrosGeograficos(); });
    }
    connect(cboRegionOrigen, &CuadroCombo::LostFocus, this,
            [this] { SalidaRegion(cboRegionOrigen, QStringLiteral("Codigo de Embarque invalido")); });
    connect(cboRegionDestino, &CuadroCombo::LostFocus, this,
            [this] { SalidaRegion(cboRegionDestino, QStringLiteral("Codigo de Desembarque invalido")); });

    // Stops and line: silently emptied when they are not items.
    for (CuadroCombo* filtro : {cmbParadaOrigen, cmbParadaDestino, cmbParadaPasaPor, cmbLineas}) {
        connect(filtro, &QComboBox::editTextChanged, this, [this, filtro] {
            FuncionesVarias::ComboValidarCodigo(filtro);
            MarcarFiltrosGeograficos();
        });
        connect(filtro, &QComboBox::currentIndexChanged, this, [this] { MarcarFiltrosGeograficos(); });
        connect(filtro, &CuadroCombo::LostFocus, this, [this, filtro] {
            if (focusWidget() != filtro && !FuncionesVarias::ComboValidarCodigo(filtro))
                filtro->setEditText(QString());
        });
    }

    connect(cmdFiltrosGeograficos, &QPushButton::clicked, this, &frmPlanificacion::MostrarFiltrosGeograficos);
    connect(cmdCancelarFiltroGeografico, &QPushButton::clicked, this, &frmPlanificacion::OcultarFiltrosGeograficos);
    connect(cmdLimpiarFiltrosGeograficos, &QPushButton::clicked, this, &frmPlanificacion::LimpiarFiltrosGeograficos);
    connect(B_Buscar, &QPushButton::clicked, this, &frmPlanificacion::Buscar);
}

void frmPlanificacion::AbrirSelector(QComboBox* combo, const QString& titulo)
{
    combo->setEditText(FuncionesVarias::ComboSeleccionarDeGrilla(combo, titulo, true));
    if (!combo->currentText().isEmpty())
        return;
    if (combo == cmbEmpresa) {
        VaciarGrillas();
        chkTodasEmpresas->setChecked(true);
    } else if (combo == cmbAgenciasTrafico) {
        VaciarGrillas();
        chkTodasAgencias->setChecked(true);
    }
}

void frmPlanificacion::VaciarGrillas()
{
    GR_PlaSer->SetMaxRows(0);
    Gr_MaeCamPlan->SetMaxRows(0);
}

void frmPlanificacion::ClickEmpresa()
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa)) {
        chkTodasEmpresas->setChecked(true);
        return;
    }
    if (!cmbEmpresa->currentText().trimmed().isEmpty())
        chkTodasEmpresas->setChecked(false);
    VaciarGrillas();
    CargarComboLineas(cmbEmpresa->currentText());
    CargarComboAgenciasTrafico();
}

bool frmPlanificacion::FocoVaASalir() const { return focusWidget() == cmdSalir; }

void frmPlanificacion::SalidaEmpresa()
{
    // Nothing when the window, not the field, lost the focus.
    if (focusWidget() == cmbEmpresa || FocoVaASalir())
        return;
    const bool vacia = cmbEmpresa->currentText().isEmpty();
    if (!FuncionesVarias::ComboValidarCodigoOpcional(NoValidar, cmbEmpresa) || (vacia && !NoValidar)) {
        NoValidar = true;
        cmbEmpresa->setEditText(QString());
        QApplication::beep();
        QCoreApplication::processEvents();
        NoValidar = false;
        chkTodasEmpresas->setChecked(true);
    }
    CargarComboAgenciasTrafico();
}

void frmPlanificacion::ClickTodasEmpresas()
{
    if (chkTodasEmpresas->isChecked()) {
        cmbEmpresa->setEditText(QString());
        VaciarGrillas();
        CargarComboAgenciasTrafico();
        return;
    }
    if (cmbEmpresa->currentText().isEmpty())
        cmbEmpresa->setEditText(NEEDED1::Aplicacion->Empresa);
    cmbEmpresa->setFocus();
}

void frmPlanificacion::SalidaOficina()
{
    if (focusWidget() == cmbAgenciasTrafico || FocoVaASalir())
        return;
    const bool vacia = cmbAgenciasTrafico->currentText().isEmpty();
    if (!FuncionesVarias::ComboValidarCodigoOpcional(NoValidar, cmbAgenciasTrafico) || (vacia && !NoValidar)) {
        NoValidar = true;
        cmbAgenciasTrafico->setEditText(QString());
        chkTodasAgencias->setChecked(true);
        QApplication::beep();
        QCoreApplication::processEvents();
        NoValidar = false;
    }
}

void frmPlanificacion::ClickTodasAgencias()
{
    if (chkTodasAgencias->isChecked()) {
        cmbAgenciasTrafico->setEditText(QString());
        VaciarGrillas();
        return;
    }
    if (cmbAgenciasTrafico->currentText().isEmpty()) {
        cmbAgenciasTrafico->setEditText(NEEDED1::Aplicacion->Agencia);
        if (cmbAgenciasTrafico->count() == 0
            || !FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgenciasTrafico))
            cmbAgenciasTrafico->setEditText(QString());
    }
    if (!cmbAgenciasTrafico->currentText().isEmpty())
        cmbAgenciasTrafico->setFocus();
}

void frmPlanificacion::SalidaRegion(CuadroCombo* combo, const QString& mensaje)
{
    // One region at a time calls the focus back: two wrong ones do not bounce it.
    if (focusWidget() == combo || m_validandoRegion || FuncionesVarias::ComboValidarCodigoOpcional(false, combo))
        return;
    m_validandoRegion = true;
    FuncionesVarias::MostrarMensaje(mensaje);
    combo->setFocus();
    m_validandoRegion = false;
}

void frmPlanificacion::CargarComboAgenciasTrafico()
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    bool sinCache = false;
    {
        const QSignalBlocker silencio(cmbAgenciasTrafico);
        app->ComboCargarSQL(Llamada(QStringLiteral("Agencias_Trafico_Cb2")).Texto(app->Empresa).Texto(app->Legajo)
                                .Texto(cmbEmpresa->currentText()),
                            cmbAgenciasTrafico, sinCache);
        cmbAgenciasTrafico->setEditText(QString());
    }
    // Checked again even when it was: the office text and the grids go.
    if (chkTodasAgencias->isChecked())
        ClickTodasAgencias();
    else
        chkTodasAgencias->setChecked(true);
}

void frmPlanificacion::CargarComboLineas(const QString& empresa)
{
    if (Cargando)
        return;
    bool sinCache = false;
    {
        const QSignalBlocker silencio(cmbLineas);
        NEEDED1::Aplicacion->ComboCargarSQL(Llamada(QStringLiteral("Servicios_Lineas_Cb")).Texto(empresa), cmbLineas,
                                            sinCache);
        cmbLineas->setEditText(QString());
    }
    MarcarFiltrosGeograficos();
}

void frmPlanificacion::CopiarParadasOrigen()
{
    const QSignalBlocker destino(cmbParadaDestino), pasaPor(cmbParadaPasaPor);
    for (int i = 0; i < cmbParadaOrigen->count(); ++i) {
        cmbParadaDestino->addItem(cmbParadaOrigen->itemText(i));
        cmbParadaPasaPor->addItem(cmbParadaOrigen->itemText(i));
    }
    cmbParadaDestino->setEditText(QString());
    cmbParadaPasaPor->setEditText(QString());
}

bool frmPlanificacion::HayFiltrosGeograficos() const
{
    for (const CuadroCombo* c : {cboRegionOrigen, cboRegionDestino, cmbParadaOrigen, cmbParadaDestino, cmbParadaPasaPor, cmbLineas})
        if (!c->currentText().trimmed().isEmpty())
            return true;
    return false;
}

bool frmPlanificacion::MarcarFiltrosGeograficos()
{
    const bool hay = HayFiltrosGeograficos();
    const QColor color = hay ? QColor(255, 0, 0) : QColor(0, 0, 0);
    if (cmdFiltrosGeograficos->palette().color(QPalette::ButtonText) != color
        || cmdFiltrosGeograficos->property("EstiloTexto").toInt() != (hay ? 3 : 0)) {
        QPalette p = cmdFiltrosGeograficos->palette();
        p.setColor(QPalette::ButtonText, color);
        cmdFiltrosGeograficos->setPalette(p);
        QFont f = cmdFiltrosGeograficos->font();
        f.setBold(hay);
        cmdFiltrosGeograficos->setFont(f);
        cmdFiltrosGeograficos->setProperty("EstiloTexto", hay ? 3 : 0);
    }
    return hay;
}

void frmPlanificacion::MostrarFiltrosGeograficos()
{
    PanelFlotante::Alternar(picFiltrosGeograficos, [this] { UbicarFiltrosGeograficos(); }, cboRegionOrigen);
}

void frmPlanificacion::OcultarFiltrosGeograficos() { PanelFlotante::Ocultar(picFiltrosGeograficos, this); }

void frmPlanificacion::LimpiarFiltrosGeograficos()
{
    for (CuadroCombo* c : {cboRegionOrigen, cboRegionDestino, cmbParadaOrigen, cmbParadaDestino, cmbParadaPasaPor, cmbLineas})
        c->setEditText(QString());
    MarcarFiltrosGeograficos();
    if (picFiltrosGeograficos->isVisible())
        cboRegionOrigen->setFocus();
}

// The panel lies over the grid, below the filters, at the right of the window.
void frmPlanificacion::UbicarFiltrosGeograficos()
{
    const QSize tamano = picFiltrosGeograficos->sizeHint();
    const int x = std::max(6, SSFrame3->geometry().right() - tamano.width());
    picFiltrosGeograficos->setGeometry(x, SSFrame3->geometry().bottom() + 2, tamano.width(), tamano.height());
}

// ---------------------------------------------------------------- search

void frmPlanificacion::Buscar()
{
    if (chkTodasEmpresas->isChecked() && chkTodasAgencias->isChecked()) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("No pueden seleccionarse todas las empresas sin filtro de Oficinas de Trafico"));
        return;
    }
    CargarGrillaModelos();
}

void frmPlanificacion::CargarGrillaModelos()
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OcultarFiltrosGeograficos();
    ConfigurarModoAnulacion();
    Gr_MaeCamPlan->SetMaxRows(0);

    const Llamada busqueda = Llamada(QStringLiteral("Modelos_Grilla9"))
                                 .Texto(cmbEmpresa->currentText())
                                 .Texto(chkBaja->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                                 .Texto(cmbPool->currentText())
                                 .Texto(HayFiltrosGeograficos() ? QStringLiteral("1") : QStringLiteral("0"))
                                 .Texto(cboRegionOrigen->currentText().left(3))
                                 .Texto(cboRegionDestino->currentText().left(3))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbParadaOrigen))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbParadaDestino))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbParadaPasaPor))
                                 .Texto(FuncionesVarias::ComboObtenerCodigo(cmbLineas))
                                 .Texto(chkTodasAgencias->isChecked() ? QString() : cmbAgenciasTrafico->currentText());
    MISCPROC::SqlTexto = busqueda;
    app->CargarSQL2(GR_PlaSer, MISCPROC::SqlTexto, false, true, true);

    if (GR_PlaSer->MaxRows() > 0) {
        FormatearGrillaModelos();
        CargarGrillaRecorrido(GR_PlaSer->ActiveRow());
        if (GR_PlaSer->isEnabled())
            GR_PlaSer->setFocus();
    } else {
        QApplication::restoreOverrideCursor();
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se encontraron datos para la búsqueda solicitada"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Gr_MaeCamPlan->SetMaxRows(0);
    }
    objGrilla->SetTextoBusqueda(QString());
    objGrilla->SetearColumnaBusqueda();
    objGrilla->RealizarBusqueda();
    // Showing every row moved the active cell to the search column: the kept cell comes back.
    if (GR_PlaSer->MaxRows() > 0)
        RestaurarPosicionGrilla();
    lblItems->setText(QString::number(GR_PlaSer->MaxRows()) + QStringLiteral(" Items"));
    QApplication::restoreOverrideCursor();
    if (Gr_MaeCamPlan->MaxRows() > 0)
        MarcarAlarmasVigencia();
    ActualizarTextoActivar(GR_PlaSer->ActiveRow());
}

// ---------------------------------------------------------------- grid position

void frmPlanificacion::GuardarPosicionGrilla()
{
    PosicionGrilla.fila = GR_PlaSer->ActiveRow();
    PosicionGrilla.col = GR_PlaSer->ActiveCol();
    PosicionGrilla.izquierda = GR_PlaSer->LeftCol();
    PosicionGrilla.arriba = GR_PlaSer->TopRow();
}

void frmPlanificacion::RestaurarPosicionGrilla()
{
    vaSpread* g = GR_PlaSer;
    if (g->MaxRows() == 0)
        return;
    if (PosicionGrilla.arriba >= 0)
        g->SetTopRow(std::max(PosicionGrilla.arriba, 1));
    if (PosicionGrilla.izquierda >= 0)
        g->SetLeftCol(std::max(PosicionGrilla.izquierda, 1));
    const int fila = std::clamp(PosicionGrilla.fila, 1, g->MaxRows());
    if (g->MaxCols() == 0)
        return;
    const int col = PosicionGrilla.col <= 0 || PosicionGrilla.col > g->MaxCols() ? 1 : PosicionGrilla.col;
    g->SetActiveCell(col, fila);
}

ZOLM_VENTANA(frmPlanificacion)

#include "moc_frmPlanificacion.cpp"
