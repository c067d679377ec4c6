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
#include "ui/ImagenesPlanificacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/PanelFlotante.h"
#include "ui/RegistroVentanas.h"
#include "ui/basDeclaraciones.h"
#include "ui/clsGrilla.h"
#include "ui/EstiloNegrita.h"

frmPlanificacion::frmPlanificacion(QWidget* padre)
    : Ventana(padre, QStringLiteral("Planificación"), QStringLiteral("Planificacion"))
{
    namespace F = Formulario;
    Opciones.Escape = TeclaEscape::Nada;
    Opciones.AltF4 = TeclaAltF4::Cierra;

    // ---- commands
    SSFrame2 = Control<QGroupBox>("SSFrame2");
    B_CreMod = Control<QPushButton>("B_CreMod", QStringLiteral("&Crear Modelo"));
    CB_modificar_modelo = Control<QPushButton>("CB_modificar_modelo", QStringLiteral("&Modif. Mod."));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular Mod."));
    B_PonVta = Control<QPushButton>("B_PonVta", QStringLiteral("&Poner a la Venta"), QStringLiteral("Poner en Venta"));
    cmdPuestaVentaAutomatica = Control<QPushButton>("cmdPuestaVentaAutomatica", QStringLiteral("Puesta &Autóm."),
                                                    QStringLiteral("Poner en Venta"));
    cmdImprimirModelo = Control<QPushButton>("cmdImprimirModelo", QStringLiteral("&Imprimir"));
    B_Ruta = Control<QPushButton>("B_Ruta", QStringLiteral("&Rutas"), QStringLiteral("Hoja de Ruta"));
    B_Recorrido = Control<QPushButton>("B_Recorrido", QStringLiteral("Recorrido&s"));
    B_Calidad = Control<QPushButton>("B_Calidad", QStringLiteral("Cali&dad"));
    cmdLineas = Control<QPushButton>("cmdLineas", QStringLiteral("Li&neas"));
    cmdTiposTarifa = Control<QPushButton>("cmdTiposTarifa", QStringLiteral("Tipos Tari&fa"), QStringLiteral("Tipos de Tarifas"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    F::Marco(SSFrame2, F::Botones({B_CreMod, CB_modificar_modelo, cmdAnular, B_PonVta, cmdPuestaVentaAutomatica,
                                   cmdImprimirModelo, B_Ruta, B_Recorrido, B_Calidad, cmdLineas, cmdTiposTarifa},
                                  {cmdSalir})
                           .Margenes(6, 4, 6, 4));

    // ---- filters
    SSFrame3 = Control<QGroupBox>("SSFrame3");
    Label1 = Control<QLabel>("Label1", QStringLiteral("&Empresa"));
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    Label4 = Control<QLabel>("Label4", QStringLiteral("Oficina de Trafico"));
    cmbAgenciasTrafico = Control<CuadroCombo>("cmbAgenciasTrafico");
    cmdSeleccionarOficinaTrafico = Control<QPushButton>("cmdSeleccionarOficinaTrafico");
    chkTodasAgencias = Control<QCheckBox>("chkTodasAgencias", QStringLiteral("T&odas"));
    lblTituloPool = Control<QLabel>("lblTituloPool", QStringLiteral("Poo&l"));
    cmbPool = Control<CuadroCombo>("cmbPool");
    cmdSeleccionarPool = Control<QPushButton>("cmdSeleccionarPool");
    chkBaja = Control<QCheckBox>("chkBaja", QStringLiteral("Dados de Baja"));
    cmdFiltrosGeograficos = Control<QPushButton>("cmdFiltrosGeograficos", QStringLiteral("Filtros    &Geog. "));
    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar"));
    for (CuadroCombo* c : {cmbEmpresa, cmbAgenciasTrafico, cmbPool}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(c == cmbPool ? 8 : 14);
    }
    F::Marco(SSFrame3, F::Fila({Label1, F::Control(cmbEmpresa).Estira(2), cmdSeleccionarEmpresa, chkTodasEmpresas,
                                F::Espacio(10), Label4, F::Control(cmbAgenciasTrafico).Estira(2),
                                cmdSeleccionarOficinaTrafico, chkTodasAgencias, F::Espacio(10), lblTituloPool,
                                F::Control(cmbPool).Estira(1), cmdSeleccionarPool, F::Espacio(10), chkBaja, F::Estirar(),
                                cmdFiltrosGeograficos, B_Buscar})
                           .Margenes(6, 4, 6, 4));

    // ---- geographic filters
    picFiltrosGeograficos = Control<QFrame>("picFiltrosGeograficos");
    picFiltrosGeograficos->setFrameShape(QFrame::Panel);
    picFiltrosGeograficos->setFrameShadow(QFrame::Raised);
    picFiltrosGeograficos->setAutoFillBackground(true);
    lblFGProvOrigen = Control<QLabel>("lblFGProvOrigen", QStringLiteral("Prov. Origen"));
    cboRegionOrigen = Control<CuadroCombo>("cboRegionOrigen");
    cmdSeleccionarPunto1 = Control<QPushButton>("cmdSeleccionarPunto1");
    Label2 = Control<QLabel>("Label2", QStringLiteral("Prov. Destino"));
    cboRegionDestino = Control<CuadroCombo>("cboRegionDestino");
    cmdSeleccionarPunto2 = Control<QPushButton>("cmdSeleccionarPunto2");
    Label13 = Control<QLabel>("Label13", QStringLiteral("Parada Origen"));
    cmbParadaOrigen = Control<CuadroCombo>("cmbParadaOrigen");
    cmdSeleccionarParadaOrigen = Control<QPushButton>("cmdSeleccionarParadaOrigen");
    Label14 = Control<QLabel>("Label14", QStringLiteral("Parada Destino"));
    cmbParadaDestino = Control<CuadroCombo>("cmbParadaDestino");
    cmdSeleccionarParadaDestino = Control<QPushButton>("cmdSeleccionarParadaDestino");
    Label15 = Control<QLabel>("Label15", QStringLiteral("Pasa por"));
    cmbParadaPasaPor = Control<CuadroCombo>("cmbParadaPasaPor");
    cmdSeleccionarParadaPasaPor = Control<QPushButton>("cmdSeleccionarParadaPasaPor");
    Label16 = Control<QLabel>("Label16", QStringLiteral("Linea"));
    cmbLineas = Control<CuadroCombo>("cmbLineas");
    cmdSeleccionarLineas = Control<QPushButton>("cmdSeleccionarLineas");
    cmdCancelarFiltroGeografico = Control<QPushButton>("cmdCancelarFiltroGeografico", QStringLiteral("Aceptar"));
    cmdCancelarFiltroGeografico->setToolTip(QStringLiteral("Aceptar filtros geográficos (ALT-A / ESC)"));
    cmdLimpiarFiltrosGeograficos = Control<QPushButton>("cmdLimpiarFiltrosGeograficos", QStringLiteral("Limpiar"));
    cmdLimpiarFiltrosGeograficos->setToolTip(QStringLiteral("Limpia los filtros geográficos (ALT-L)"));
    for (CuadroCombo* c : {cboRegionOrigen, cboRegionDestino, cmbParadaOrigen, cmbParadaDestino, cmbParadaPasaPor, cmbLineas}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(34);
    }
    F::Marco(picFiltrosGeograficos, F::Campos({
        {lblFGProvOrigen, cboRegionOrigen, cmdSeleccionarPunto1},
        {Label2, cboRegionDestino, cmdSeleccionarPunto2},
        {Label13, cmbParadaOrigen, cmdSeleccionarParadaOrigen},
        {Label14, cmbParadaDestino, cmdSeleccionarParadaDestino},
        {Label15, cmbParadaPasaPor, cmdSeleccionarParadaPasaPor},
        {Label16, cmbLineas, cmdSeleccionarLineas},
        {F::Botones({}, {cmdLimpiarFiltrosGeograficos, cmdCancelarFiltroGeografico}).Ocupa(3)},
    }).Margenes(10, 8, 10, 8).EstiraColumna(1, 0));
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
    Gr_MaeCamPlan->setFixedWidth(FuncionesVarias::TwipsAPixeles(4300, this, Qt::Horizontal));
    Gr_MaeCamPlan->SetDisplayRowHeaders(false);
    panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    Label7 = Control<QLabel>("Label7", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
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
    F::Marco(panBusqueda, F::Fila({Label7, F::Control(lblBusqueda).Estira(1)}).Margenes(6, 2, 6, 2));
    F::Marco(VSElastic5, F::Fila({
        F::Columna({
            F::Fila({F::Control(panBusqueda).Estira(1), lblItems, cmdCopiarAlPortapapeles}),
            F::Control(GR_PlaSer).Estira(1),
            F::Fila({imgEstadoAc, Label6, F::Espacio(12), imgEstadoIn, Label8, F::Espacio(12), imgPVAutomatica, Label3,
                     F::Estirar()}),
        }).Estira(1),
        Gr_MaeCamPlan,
    }).Margenes(4));

    F::Poner(this, F::Columna({SSFrame2, SSFrame3, F::Control(VSElastic5).Estira(1), pctPermisos})
                       .Margenes(6)
                       .Espaciado(4));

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
    NoSonCambios({this});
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
    ClsAplicacion* app = Aplicacion();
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
    // The lookup combos: "..." or Ctrl+S picks from the combo's items, Enter
    // selects the first item holding the text; what each checks is below.
    struct Filtro {
        CuadroCombo* combo;
        QPushButton* boton;
        const char* titulo;
        const char* ayuda;
        const char* ayudaBoton;
        ComboBusqueda::Validar alEscribir;
        ComboBusqueda::Salida alSalir;
    };
    using V = ComboBusqueda::Validar;
    using S = ComboBusqueda::Salida;
    const Filtro filtros[] = {
        {cmbEmpresa, cmdSeleccionarEmpresa, "Empresa", "CTRL-S para la selección de empresas",
         "Selección de empresas (CTRL-S sobre el combo)", V::Opcional, S::Nada},
        {cmbAgenciasTrafico, cmdSeleccionarOficinaTrafico, "Oficina de Tráfico", "", "", V::Opcional, S::Nada},
        {cmbPool, cmdSeleccionarPool, "Pool", "CTRL-S para la selección de pool",
         "Selección de pool (CTRL-S sobre el combo)", V::Codigo, S::VaciaSiInvalido},
        {cboRegionOrigen, cmdSeleccionarPunto1, "Punto 1", "CTRL-S para la selección de regiones",
         "Selección de regiones (CTRL-S sobre el combo)", V::Opcional, S::Nada},
        {cboRegionDestino, cmdSeleccionarPunto2, "Punto 2", "CTRL-S para la selección de regiones",
         "Selección de regiones (CTRL-S sobre el combo)", V::Opcional, S::Nada},
        {cmbParadaOrigen, cmdSeleccionarParadaOrigen, "ParadaOrigen", "CTRL-S para la selección de paradaorigen",
         "Selección de paradaorigen (CTRL-S sobre el combo)", V::Codigo, S::VaciaSiInvalido},
        {cmbParadaDestino, cmdSeleccionarParadaDestino, "ParadaDestino", "CTRL-S para la selección de paradadestino",
         "Selección de paradadestino (CTRL-S sobre el combo)", V::Codigo, S::VaciaSiInvalido},
        {cmbParadaPasaPor, cmdSeleccionarParadaPasaPor, "ParadaPasaPor", "CTRL-S para la selección de paradapasapor",
         "Selección de paradapasapor (CTRL-S sobre el combo)", V::Codigo, S::VaciaSiInvalido},
        {cmbLineas, cmdSeleccionarLineas, "Lineas", "CTRL-S para la selección de lineas",
         "Selección de lineas (CTRL-S sobre el combo)", V::Codigo, S::VaciaSiInvalido}};
    for (const Filtro& f : filtros) {
        ComboBusqueda* busqueda = ComboBusqueda::Unir(
            f.combo, f.boton,
            {.Titulo = QString::fromUtf8(f.titulo),
             .Ayuda = QString::fromUtf8(f.ayuda),
             .AyudaBoton = QString::fromUtf8(f.ayudaBoton),
             .Icono = ImagenesPlanificacion::Selector(),
             // The office picks only from its button.
             .CtrlS = f.combo == cmbAgenciasTrafico ? ComboBusqueda::Atajo::Ninguno : ComboBusqueda::Atajo::AlSoltar,
             .AlEscribir = f.alEscribir,
             .Enter = ComboBusqueda::ConEnter::BuscaTexto,
             .AlSalir = f.alSalir});
        connect(busqueda, &ComboBusqueda::Elegido, this, [this, combo = f.combo] { DespuesDeElegir(combo); });
    }

    // Company.
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            ClickEmpresa();
    });
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, &frmPlanificacion::SalidaEmpresa);
    connect(chkTodasEmpresas, &QCheckBox::toggled, this, &frmPlanificacion::ClickTodasEmpresas);

    // Traffic office.
    connect(cmbAgenciasTrafico, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice < 0 || cmbAgenciasTrafico->currentText().trimmed().isEmpty())
            return;
        chkTodasAgencias->setChecked(false);
        VaciarGrillas();
    });
    connect(cmbAgenciasTrafico, &CuadroCombo::LostFocus, this, &frmPlanificacion::SalidaOficina);
    connect(chkTodasAgencias, &QCheckBox::toggled, this, &frmPlanificacion::ClickTodasAgencias);

    // Regions: typing empties the grids; an unknown code is reported.
    for (CuadroCombo* region : {cboRegionOrigen, cboRegionDestino}) {
        connect(region, &QComboBox::editTextChanged, this, [this] {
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
        connect(filtro, &QComboBox::editTextChanged, this, [this] { MarcarFiltrosGeograficos(); });
        connect(filtro, &QComboBox::currentIndexChanged, this, [this] { MarcarFiltrosGeograficos(); });
    }

    connect(cmdFiltrosGeograficos, &QPushButton::clicked, this, &frmPlanificacion::MostrarFiltrosGeograficos);
    connect(cmdCancelarFiltroGeografico, &QPushButton::clicked, this, &frmPlanificacion::OcultarFiltrosGeograficos);
    connect(cmdLimpiarFiltrosGeograficos, &QPushButton::clicked, this, &frmPlanificacion::LimpiarFiltrosGeograficos);
    connect(B_Buscar, &QPushButton::clicked, this, &frmPlanificacion::Buscar);
}

void frmPlanificacion::DespuesDeElegir(QComboBox* combo)
{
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
        cmbEmpresa->setEditText(Aplicacion()->Empresa);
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
        cmbAgenciasTrafico->setEditText(Aplicacion()->Agencia);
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
    ClsAplicacion* app = Aplicacion();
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
        Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Servicios_Lineas_Cb")).Texto(empresa), cmbLineas,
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
    ClsAplicacion* app = Aplicacion();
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
    app->CargarSQL2(GR_PlaSer, busqueda, false, true, true);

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
