#include "frmMenuPrincipal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/FuncionesVarias_Actualizador.h"
#include "ui/ClsSeguridad.h"
#include "ui/ConfiguracionPC.h"
#include "Fr_Pass.h"
#include "ui/NEEDED1.h"
#include "ui/Programa.h"
#include "frmSplash.h"
#include "frmZolmAnunciosUsuarios.h"
#include "app/ClsAplicacion.h"
#include "app/Encrypt.h"
#include "app/FuenteReporteAplicacion.h"
#include "app/Llamada.h"
#include "platform/ArchivosPrograma.h"
#include "platform/RelojSistema.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Imagenes.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmMenuPrincipalInterno {
const QString TituloMenuPrincipal = QStringLiteral("Gestión de Tráfico");
} // namespace frmMenuPrincipalInterno
} // namespace

frmMenuPrincipal* frmMenuPrincipal::Instancia()
{
    return static_cast<frmMenuPrincipal*>(InstanciaViva(staticMetaObject.className()));
}

frmMenuPrincipal::frmMenuPrincipal(QWidget* padre)
    : Ventana(padre, frmMenuPrincipalInterno::TituloMenuPrincipal, QStringLiteral("Principal"), Qt::Window)
    , imgRutinasImpresion(FuncionesVarias::ListaImagenesImpresionInicial())
{
    AdoptarInstancia(this, staticMetaObject.className());
    Opciones.FijarTamano = true;
    setAttribute(Qt::WA_DeleteOnClose);

    pnMastHead = Control<QLabel>("pnMastHead", frmMenuPrincipalInterno::TituloMenuPrincipal);
    QFont cabecera(QStringLiteral("Trebuchet MS"), 18, QFont::Bold);
    pnMastHead->setFont(cabecera);
    pnMastHead->setFrameShape(QFrame::Panel);
    pnMastHead->setFrameShadow(QFrame::Raised);
    pnMastHead->setAlignment(Qt::AlignCenter);
    pnMastHead->setMinimumHeight(34);

    cmdAcercaDe = Control<QPushButton>("cmdAcercaDe", QStringLiteral("Acerca de ..."));
    cmdServiciosEnVenta = Control<QPushButton>("cmdServiciosEnVenta", QStringLiteral("Ser&vicios En Venta"), QStringLiteral("Servicios En Venta"));
    cmdMicros = Control<QPushButton>("cmdMicros", QStringLiteral("&Unidades"), QStringLiteral("Unidades"));
    cmdControlesSalida = Control<QPushButton>("cmdControlesSalida", QStringLiteral("Controles de Salida"), QStringLiteral("Controles de Salida"));
    cmdCaja = Control<QPushButton>("cmdCaja", QStringLiteral("C&aja"), QStringLiteral("Caja"));
    cmdChoferes = Control<QPushButton>("cmdChoferes", QStringLiteral("&Personal"), QStringLiteral("Personal"));
    cmdInformes = Control<QPushButton>("cmdInformes", QStringLiteral("I&nformes"), QStringLiteral("Informes"));
    cmdPlanificacion = Control<QPushButton>("cmdPlanificacion", QStringLiteral("Plani&ficacion"), QStringLiteral("Planificacion"));
    cmdGuardias = Control<QPushButton>("cmdGuardias", QStringLiteral("&Guardias"), QStringLiteral("Guardias"));
    cmdParametros = Control<QPushButton>("cmdParametros", QStringLiteral("Pará&metros"), QStringLiteral("Parametros Trafico"));
    cmdReportesConfiguracion = Control<QPushButton>("cmdReportesConfiguracion", QStringLiteral("&Configurar Reportes"), QStringLiteral("Configurar Reportes"));
    B_Pass = Control<QPushButton>("B_Pass", QStringLiteral("Cl&ave"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Salir"));

    pnSpecials = Control<QLabel>("pnSpecials", QStringLiteral("Zolm - Gestión de transporte de pasajeros de larga distancia"));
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

    const QList<std::pair<QPushButton*, const char*>> botonesTablero{
        {cmdServiciosEnVenta, "frmServiciosEnVenta"}, {cmdMicros, "FrmMicros"},
        {cmdChoferes, "FrmChoferes"},                 {cmdPlanificacion, "frmPlanificacion"},
        {cmdGuardias, "frmGuardias"},                 {cmdInformes, "frmInformes"},
        {cmdParametros, "frmParametros"},             {cmdControlesSalida, "frmControlesSalida"},
        {cmdCaja, "frmTraficoCaja"}};
    for (const auto& [boton, clase] : botonesTablero)
        connect(boton, &QPushButton::clicked, this, [this, boton = boton, clase = clase] { Abrir(boton, clase); });
    connect(cmdReportesConfiguracion, &QPushButton::clicked, this, [this] {
        Abrir(cmdReportesConfiguracion, "frmReportesUsuarios", [this](Ventana& ventana) {
            ventana.Fijar("Empresa", Aplicacion()->Empresa).Fijar("Aplicacion", 1);
        });
    });
    connect(B_Pass, &QPushButton::clicked, this, [this] {
        Fr_Pass* ventana = Ventana::Instancia<Fr_Pass>();
        ventana->g_apl = Aplicacion();
        Plataforma::MostrarModal(ventana);
        ventana->Descargar();
    });
    connect(cmdAcercaDe, &QPushButton::clicked, this, [] {
        frmSplash* acerca = Ventana::Instancia<frmSplash>();
        Plataforma::MostrarModal(acerca);
        acerca->Descargar();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

frmMenuPrincipal::~frmMenuPrincipal()
{
    if (FuncionesVarias::ListaImagenesImpresion() == &imgRutinasImpresion)
        FuncionesVarias::FijarListaImagenesImpresion(nullptr);
    if (FuncionesVarias::ControlReportePrincipal() == &CrystalReport)
        FuncionesVarias::FijarControlReportePrincipal(nullptr);
}

void frmMenuPrincipal::Abrir(QPushButton* boton, const char* clase, const std::function<void(Ventana&)>& preparar)
{
    if (!NEEDED1::Seguridad->ComandoPermitido(this, boton))
        return;
    Ventana* ventana = RegistroVentanas::Instancia(clase);
    if (!ventana)
        return;
    if (preparar)
        preparar(*ventana);
    Plataforma::MostrarModal(ventana);
    ventana->Descargar();
}

void frmMenuPrincipal::VerificarVersion()
{
    ClsAplicacion& app = *Aplicacion();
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
    if (Plataforma::MsgBox(minima, vb::vbQuestion + vb::vbYesNo) == vb::vbYes) {
        // Back here only when the updater could not start, which the user was told: the load goes on.
        actualizar();
        return;
    }
    Plataforma::MsgBox(QStringLiteral("Debe actualizar versión para poder ingresar al sistema."), vb::vbCritical,
                       QStringLiteral("Ventas"));
    Programa::Terminar();
}

bool frmMenuPrincipal::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    if (app.VersionActualizador != QLatin1String("0"))
        VerificarVersion();
    FuncionesVarias::MostrarAnuncios(app.Empresa, app.Usuario, RelojSistema::Ahora());
    CrystalReport.Connect = TextoConexion(app.AjustesDeConexion(), FormaConexion::Lateral);
    m_fuenteReporte = std::make_unique<FuenteReporteAplicacion>(app);
    CrystalReport.SetFuenteDatos(m_fuenteReporte.get());
    FuncionesVarias::FijarControlReportePrincipal(&CrystalReport);
    if (app.EntornoDesarrollo)
        setWindowTitle(frmMenuPrincipalInterno::TituloMenuPrincipal + QStringLiteral(" / DESARROLLO (") + app.Base + QStringLiteral(")"));
    else
        setWindowTitle(frmMenuPrincipalInterno::TituloMenuPrincipal + QStringLiteral("    / Servidor: ") + app.Servidor.toUpper());
    if (app.ConsultarSQL(Llamada(QStringLiteral("frmMenuPrincipal_Design"))))
        cmdGuardias->setVisible(app.Campo(1).toDouble() != 0);
    CargarTextosMarca();
    FuncionesVarias::FijarListaImagenesImpresion(&imgRutinasImpresion);
    return true;
}

void frmMenuPrincipal::CargarTextosMarca()
{
    ClsAplicacion& app = *Aplicacion();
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

void frmMenuPrincipal::closeEvent(QCloseEvent* evento)
{
    // "Salir", Alt+F4 and the close box all ask; Yes ends the program.
    if (Plataforma::MsgBox(QStringLiteral("¿ Desea Salir del Sistema ?"), vb::vbQuestion + vb::vbYesNo,
                           QStringLiteral("Atención"), this) != vb::vbYes) {
        evento->ignore();
        return;
    }
    NEEDED::Desconectar();
    Programa::Terminar();
    Ventana::closeEvent(evento);
}

#include "moc_frmMenuPrincipal.cpp"
