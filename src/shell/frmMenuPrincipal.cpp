#include "frmMenuPrincipal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "Actualizador.h"
#include "ArchivoIni.h"
#include "ClsSeguridad.h"
#include "ConfiguracionPC.h"
#include "Fr_Pass.h"
#include "NEEDED1Inicio.h"
#include "Programa.h"
#include "frmSplash.h"
#include "frmZolmAnunciosUsuarios.h"
#include "admin/frmInformes.h"
#include "admin/frmParametros.h"
#include "admin/frmReportesUsuarios.h"
#include "app/ClsAplicacion.h"
#include "NEEDED1Inicio.h"
#include "app/Encrypt.h"
#include "app/FuenteReporteAplicacion.h"
#include "app/Llamada.h"
#include "app/NEEDED1.h"
#include "platform/RelojSistema.h"
#include "crew/FrmChoferes.h"
#include "crew/frmGuardias.h"
#include "fleet/FrmMicros.h"
#include "operations/frmControlesSalida.h"
#include "operations/frmTraficoCaja.h"
#include "planning/frmPlanificacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "services/frmServiciosEnVenta.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Imagenes.h"
#include "ui/NEEDED.h"

namespace {
frmMenuPrincipal* g_menuPrincipal = nullptr;
const QString TituloMenuPrincipal = QStringLiteral("Gestión de Tráfico");
}

frmMenuPrincipal* frmMenuPrincipal::Instancia() { return g_menuPrincipal; }

QPushButton* frmMenuPrincipal::Boton(const char* nombre, const QString& titulo, const QString& tag)
{
    auto* boton = new QPushButton(titulo, this);
    boton->setObjectName(QLatin1String(nombre));
    if (!tag.isEmpty())
        boton->setProperty("Tag", tag);
    return boton;
}

frmMenuPrincipal::frmMenuPrincipal(QWidget* padre)
    : QWidget(padre), imgRutinasImpresion(FuncionesVarias::ListaImagenesImpresionInicial())
{
    g_menuPrincipal = this;
    setObjectName(QStringLiteral("frmMenuPrincipal"));
    setWindowTitle(TituloMenuPrincipal);
    setProperty("Tag", QStringLiteral("Principal"));

    pnMastHead = new QLabel(TituloMenuPrincipal, this);
    pnMastHead->setObjectName(QStringLiteral("pnMastHead"));
    QFont cabecera(QStringLiteral("Trebuchet MS"), 18, QFont::Bold);
    pnMastHead->setFont(cabecera);
    pnMastHead->setFrameShape(QFrame::Panel);
    pnMastHead->setFrameShadow(QFrame::Raised);
    pnMastHead->setAlignment(Qt::AlignCenter);
    pnMastHead->setMinimumHeight(34);

    cmdAcercaDe = Boton("cmdAcercaDe", QStringLiteral("Acerca de ..."), QString());
    cmdServiciosEnVenta = Boton("cmdServiciosEnVenta", QStringLiteral("Ser&vicios En Venta"), QStringLiteral("Servicios En Venta"));
    cmdMicros = Boton("cmdMicros", QStringLiteral("&Unidades"), QStringLiteral("Unidades"));
    cmdControlesSalida = Boton("cmdControlesSalida", QStringLiteral("Controles de Salida"), QStringLiteral("Controles de Salida"));
    cmdCaja = Boton("cmdCaja", QStringLiteral("C&aja"), QStringLiteral("Caja"));
    cmdChoferes = Boton("cmdChoferes", QStringLiteral("&Personal"), QStringLiteral("Personal"));
    cmdInformes = Boton("cmdInformes", QStringLiteral("I&nformes"), QStringLiteral("Informes"));
    cmdPlanificacion = Boton("cmdPlanificacion", QStringLiteral("Plani&ficacion"), QStringLiteral("Planificacion"));
    cmdGuardias = Boton("cmdGuardias", QStringLiteral("&Guardias"), QStringLiteral("Guardias"));
    cmdParametros = Boton("cmdParametros", QStringLiteral("Pará&metros"), QStringLiteral("Parametros Trafico"));
    cmdReportesConfiguracion = Boton("cmdReportesConfiguracion", QStringLiteral("&Configurar Reportes"), QStringLiteral("Configurar Reportes"));
    B_Pass = Boton("B_Pass", QStringLiteral("Cl&ave"), QString());
    cmdSalir = Boton("cmdSalir", QStringLiteral("&Salir"), QString());

    pnSpecials = new QLabel(QStringLiteral("Zolm - Gestión de transporte de pasajeros de larga distancia"), this);
    pnSpecials->setObjectName(QStringLiteral("pnSpecials"));
    pnSpecials->setFrameShape(QFrame::Panel);
    pnSpecials->setFrameShadow(QFrame::Sunken);
    pnSpecials->setAlignment(Qt::AlignCenter);

    QFont fuenteBotones = font();
    fuenteBotones.setPointSizeF(fuenteBotones.pointSizeF() * 1.05);
    fuenteBotones.setBold(true);
    const QList<QPushButton*> tableros{cmdServiciosEnVenta, cmdMicros, cmdControlesSalida, cmdCaja, cmdChoferes,
                                       cmdInformes, cmdPlanificacion, cmdGuardias, cmdParametros,
                                       cmdReportesConfiguracion};
    for (QPushButton* b : tableros) {
        b->setFont(fuenteBotones);
        b->setMinimumSize(137, 61);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    for (QPushButton* b : {B_Pass, cmdSalir})
        b->setMinimumSize(103, 61);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 8, 0, 0);
    auto* arriba = new QHBoxLayout;
    arriba->setContentsMargins(25, 0, 8, 0);
    arriba->addWidget(pnMastHead, 3);
    arriba->addStretch(2);
    arriba->addWidget(cmdAcercaDe, 0, Qt::AlignTop);
    capa->addLayout(arriba);
    auto* grilla = new QGridLayout;
    grilla->setContentsMargins(40, 20, 40, 0);
    grilla->setHorizontalSpacing(24);
    for (int columna = 0; columna < 3; ++columna)
        grilla->setColumnStretch(columna, 1);
    grilla->setVerticalSpacing(6);
    grilla->addWidget(cmdServiciosEnVenta, 0, 0);
    grilla->addWidget(cmdMicros, 0, 1);
    grilla->addWidget(cmdControlesSalida, 0, 2);
    grilla->addWidget(cmdCaja, 1, 0);
    grilla->addWidget(cmdChoferes, 1, 1);
    grilla->addWidget(cmdInformes, 1, 2);
    grilla->addWidget(cmdPlanificacion, 2, 0);
    grilla->addWidget(cmdGuardias, 2, 1);
    grilla->addWidget(cmdParametros, 3, 0);
    grilla->addWidget(cmdReportesConfiguracion, 3, 1);
    capa->addLayout(grilla, 1);
    auto* abajo = new QHBoxLayout;
    abajo->setContentsMargins(0, 6, 40, 8);
    abajo->addStretch(1);
    abajo->addWidget(B_Pass);
    abajo->addSpacing(8);
    abajo->addWidget(cmdSalir);
    capa->addLayout(abajo);
    capa->addWidget(pnSpecials);

    connect(cmdServiciosEnVenta, &QPushButton::clicked, this, [this] { Abrir<frmServiciosEnVenta>(cmdServiciosEnVenta); });
    connect(cmdMicros, &QPushButton::clicked, this, [this] { Abrir<FrmMicros>(cmdMicros); });
    connect(cmdChoferes, &QPushButton::clicked, this, [this] { Abrir<FrmChoferes>(cmdChoferes); });
    connect(cmdPlanificacion, &QPushButton::clicked, this, [this] { Abrir<frmPlanificacion>(cmdPlanificacion); });
    connect(cmdGuardias, &QPushButton::clicked, this, [this] { Abrir<frmGuardias>(cmdGuardias); });
    connect(cmdInformes, &QPushButton::clicked, this, [this] { Abrir<frmInformes>(cmdInformes); });
    connect(cmdParametros, &QPushButton::clicked, this, [this] { Abrir<frmParametros>(cmdParametros); });
    connect(cmdControlesSalida, &QPushButton::clicked, this, [this] { Abrir<frmControlesSalida>(cmdControlesSalida); });
    connect(cmdCaja, &QPushButton::clicked, this, [this] { Abrir<frmTraficoCaja>(cmdCaja); });
    connect(cmdReportesConfiguracion, &QPushButton::clicked, this, [this] {
        if (!NEEDED1::Seguridad->ComandoPermitido(this, cmdReportesConfiguracion))
            return;
        frmReportesUsuarios ventana(this);
        ventana.Empresa = NEEDED1::Aplicacion->Empresa;
        ventana.Aplicacion = 1;
        Plataforma::MostrarModal(&ventana);
    });
    connect(B_Pass, &QPushButton::clicked, this, [this] {
        Fr_Pass ventana(this);
        ventana.g_apl = NEEDED1::Aplicacion;
        Plataforma::MostrarModal(&ventana);
    });
    connect(cmdAcercaDe, &QPushButton::clicked, this, [this] {
        frmSplash acerca(this);
        Plataforma::MostrarModal(&acerca);
    });
    connect(cmdSalir, &QPushButton::clicked, this, &frmMenuPrincipal::Salir);
}

frmMenuPrincipal::~frmMenuPrincipal()
{
    if (FuncionesVarias::ListaImagenesImpresion() == &imgRutinasImpresion)
        FuncionesVarias::FijarListaImagenesImpresion(nullptr);
    if (g_menuPrincipal == this)
        g_menuPrincipal = nullptr;
}

template <class Ventana>
void frmMenuPrincipal::Abrir(QPushButton* boton)
{
    if (!NEEDED1::Seguridad->ComandoPermitido(this, boton))
        return;
    Ventana ventana(this);
    Plataforma::MostrarModal(&ventana);
}

void frmMenuPrincipal::VerificarVersion()
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    FuncionesVarias::ActualizarActualizador(app.VersionActualizador, app.URLActualizador, NEEDED1::DigestActualizador);
    const QString instalada = DatosSesion::GetVersion();
    if (!FuncionesVarias::VersionInferior(instalada, app.VersionServidor))
        return;
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".exe");
    auto actualizar = [&] {
        FuncionesVarias::EjecutarActualizador(programa, app.URLActModulo, NEEDED1::DigestActualizador);
    };
    const QString pregunta = QStringLiteral("Usted tiene una versión desactualizada del sistema:\r")
                           + QStringLiteral("   - Versión instalada: ") + instalada + QStringLiteral("\r")
                           + QStringLiteral("   - Versión disponible: ") + app.VersionServidor + QStringLiteral("\r\r")
                           + QStringLiteral("¿Desea actualizar a la última versión disponible?\r")
                           + QStringLiteral("(En caso de 'No', se iniciará sesión sin actualizar)");
    if (Plataforma::MsgBox(pregunta, vb::vbQuestion + vb::vbYesNo) == vb::vbYes) {
        actualizar();
        return;
    }
    if (!FuncionesVarias::VersionInferior(instalada, app.VersionMinima))
        return;
    const QString minima = QStringLiteral("La versión instalada es inferior a la requerida, si no actualiza no podrá utilizar el sistema.\r")
                         + QStringLiteral("Actualizar la versión a la última disponible?");
    if (Plataforma::MsgBox(minima, vb::vbQuestion + vb::vbYesNo) == vb::vbYes)
        actualizar();
    // Below the minimum the program never goes on, also when the updater could not start.
    Plataforma::MsgBox(QStringLiteral("Debe actualizar versión para poder ingresar al sistema."), vb::vbCritical,
                       QStringLiteral("Ventas"));
    Programa::Terminar();
}

void frmMenuPrincipal::Form_Load()
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    if (app.VersionActualizador != QLatin1String("0"))
        VerificarVersion();
    FuncionesVarias::MostrarAnuncios(app.Empresa, app.Usuario, RelojSistema::Ahora());
    CrystalReport.Connect = TextoConexion(app.AjustesDeConexion(), FormaConexion::Lateral);
    m_fuenteReporte = std::make_unique<FuenteReporteAplicacion>(app);
    CrystalReport.SetFuenteDatos(m_fuenteReporte.get());
    NEEDED1::Seguridad->BuscarPermisos(this);
    FuncionesVarias::CentrarFormulario(this, true);
    if (app.EntornoDesarrollo)
        setWindowTitle(TituloMenuPrincipal + QStringLiteral(" / DESARROLLO (") + app.Base + QStringLiteral(")"));
    else
        setWindowTitle(TituloMenuPrincipal + QStringLiteral("    / Servidor: ") + app.Servidor.toUpper());
    if (app.ConsultarSQL(Llamada(QStringLiteral("frmMenuPrincipal_Design"))))
        cmdGuardias->setVisible(app.Campo(1).toDouble() != 0);
    CargarTextosMarca();
    FuncionesVarias::FijarListaImagenesImpresion(&imgRutinasImpresion);
}

void frmMenuPrincipal::CargarTextosMarca()
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    // With no row there are no texts to keep.
    if (!app.ConsultarSQL(Llamada(QStringLiteral("Get_Copyright_Data"))))
        return;
    const QString ini = Plataforma::ArchivoDelPrograma(QStringLiteral("Vardel32.ini"));
    if (app.Campo(QStringLiteral("Actualizado")) == NEEDED1::LeerIni(QStringLiteral("Copyright"), QStringLiteral("Actualizado"), 20, QString(), ini))
        return;
    const QString clave = NEEDED1::ClaveMarca();
    const QList<std::pair<const char*, const char*>> textos{
        {"Texto", "Copyright"}, {"Empresa", "Empresa"}, {"Direccion", "Direccion"}, {"Telefono", "Telefono"}, {"Web", "Web"}};
    for (const auto& [llave, columna] : textos)
        ConfiguracionPC::EscribirIni(QStringLiteral("Copyright"), QLatin1String(llave),
                                     Encrypt::Encriptar(clave, app.Campo(QLatin1String(columna))), ini);
    ConfiguracionPC::EscribirIni(QStringLiteral("Copyright"), QStringLiteral("Actualizado"),
                                 app.Campo(QStringLiteral("Actualizado")), ini);
}

void frmMenuPrincipal::Salir()
{
    if (Plataforma::MsgBox(QStringLiteral("¿ Desea Salir del Sistema ?"), vb::vbQuestion + vb::vbYesNo,
                           QStringLiteral("Atención"), this) != vb::vbYes)
        return;
    NEEDED::Desconectar();
    Programa::Terminar();
}

void frmMenuPrincipal::keyReleaseEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F4 && evento->modifiers() == Qt::AltModifier)
        Salir();
    QWidget::keyReleaseEvent(evento);
}

void frmMenuPrincipal::closeEvent(QCloseEvent* evento)
{
    // Closed by other means: no question; the connection closes and the
    // program ends once its last window is gone.
    NEEDED::Desconectar();
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(evento);
}
