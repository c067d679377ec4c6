#include "Fr_Login.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ClsSeguridad.h"
#include "ArchivoIni.h"
#include "ConfiguracionPC.h"
#include "Fr_Pass.h"
#include "NEEDED1Inicio.h"
#include "TeclaEnter.h"
#include "Programa.h"
#include "clsAlertas.h"
#include "frmMenuPrincipal.h"
#include "app/ClsAplicacion.h"
#include "app/ConfiguracionInstalacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "app/NEEDED1.h"
#include "platform/RelojSistema.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Mensajes.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED.h"

namespace {
// Ends the program from the login window's load.
bool FinDeCarga()
{
    Programa::Terminar();
    return false;
}
} // namespace

Fr_Login::Fr_Login(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("Fr_Login"));
    setWindowTitle(QStringLiteral("Identificación de Usuario"));
    Label1 = new QLabel(QStringLiteral("Usuario"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    C_UsuID = new QLineEdit(this);
    C_UsuID->setObjectName(QStringLiteral("C_UsuID"));
    C_UsuID->setMaxLength(7);
    Label2 = new QLabel(QStringLiteral("Clave"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    C_UsuPWD = new QLineEdit(this);
    C_UsuPWD->setObjectName(QStringLiteral("C_UsuPWD"));
    C_UsuPWD->setMaxLength(7);
    C_UsuPWD->setEchoMode(QLineEdit::Password);
    Command3D2 = new QPushButton(QStringLiteral("&Aceptar"), this);
    Command3D2->setObjectName(QStringLiteral("Command3D2"));
    B_LogCan = new QPushButton(QStringLiteral("&Cancelar"), this);
    B_LogCan->setObjectName(QStringLiteral("B_LogCan"));
    for (QPushButton* b : {Command3D2, B_LogCan}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
    }

    auto* datos = new QGridLayout;
    datos->setHorizontalSpacing(12);
    datos->addWidget(Label1, 0, 0);
    datos->addWidget(C_UsuID, 0, 1);
    datos->addWidget(Label2, 1, 0);
    datos->addWidget(C_UsuPWD, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Command3D2);
    botones->addWidget(B_LogCan);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(20, 18, 20, 14);
    capa->addLayout(datos);
    capa->addSpacing(10);
    capa->addLayout(botones);
    setTabOrder(C_UsuID, C_UsuPWD);
    setTabOrder(C_UsuPWD, Command3D2);
    setTabOrder(Command3D2, B_LogCan);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));

    connect(Command3D2, &QPushButton::clicked, this, &Fr_Login::Aceptar);
    connect(B_LogCan, &QPushButton::clicked, this, &Fr_Login::Cancelar);
}

bool Fr_Login::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this, false);
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const QString ini = ArchivoIni::Ruta();
    const ArchivoIni::ValoresIni valores = ArchivoIni::Leer(ini);
    app.FuenteODBC = valores.FuenteODBC;
    if (!ConfiguracionPC::VerificarConfiguracionPC(true, true, true, true, app.FuenteODBC))
        return FinDeCarga();
    app.EntornoDesarrollo = valores.EntornoDesarrollo;
    app.EjecutarMensajeria = valores.EjecutarMensajeria;
    app.ReportesGenericos = valores.ReportesGenericos;
    if (!ArchivoIni::AgenciaIndicada(valores))
        return FinDeCarga();
    app.Agencia = valores.Agencia;
    app.Base = valores.Base;
    if (!ArchivoIni::ServidorIndicado(valores))
        return FinDeCarga();
    app.Servidor = valores.Servidor;
    if (!ArchivoIni::FuenteOdbcIndicada(valores))
        return FinDeCarga();
    app.MaxBuffer = valores.MaxBuffer;
    app.Modulo = QStringLiteral("2");
    app.AppName = QStringLiteral("Zolm - Trafico");

    ConfiguracionInstalacion instalacion;
    ConfiguracionInstalacion::Cargar(&instalacion);
    app.Login = instalacion.Login;
    app.Password = instalacion.Password;
    app.DriverODBC = instalacion.DriverODBC;
    app.CNRTPaxLogin = instalacion.Login;
    app.CNRTPaxPassword = instalacion.Password;
    app.EmpresaMadre = instalacion.EmpresaMadre;
    app.BasuraUsuarios = instalacion.BasuraUsuarios;
    app.CEncripcionUsuarios = instalacion.CEncripcionUsuarios;

    QString puntoFinal;
    if (!app.SOAPGPSInitialize(app.Servidor, app.Base, 0, instalacion.ClaveServicioWeb, app.Agencia, app.Login,
                               app.Password, puntoFinal))
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo inicializar el componente SOAP"), 0);

    FuncionesVarias::ConexionODBC = TextoConexion(app.AjustesDeConexion(), FormaConexion::Lateral);
    QString conexion;
    app.Connect(winId(), conexion);
    if (!app.ConnectSuccess) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error al intentar conectarse con el servidor"), 0);
        return FinDeCarga();
    }
    FuncionesVarias::GuardarConexionAlternativa(ini, valores.ServidorAlternativo, valores.ODBCAlternativa);
    return true;
}

void Fr_Login::keyPressEvent(QKeyEvent* evento)
{
    if (!AtenderTeclaEnter(this, evento))
        QDialog::keyPressEvent(evento);
}

void Fr_Login::Aceptar()
{
    if (C_UsuID->text().isEmpty() || C_UsuPWD->text().isEmpty()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar usuario y clave"));
        (C_UsuID->text().isEmpty() ? C_UsuID : C_UsuPWD)->setFocus();
        return;
    }
    NEEDED1::UsuarioSesion = C_UsuID->text().toUpper();
    if (NEEDED1::IniciarSesion(NEEDED1::UsuarioSesion, C_UsuPWD)) {
        hide();
        deleteLater();
        return;
    }
    C_UsuID->clear();
    C_UsuPWD->clear();
    C_UsuID->setFocus();
}

void Fr_Login::Cancelar()
{
    NEEDED::Desconectar();
    Programa::Terminar();
}

void Fr_Login::closeEvent(QCloseEvent* evento)
{
    // Closing the login window is its "Cancelar".
    evento->ignore();
    Cancelar();
}

namespace NEEDED1 {

bool IniciarSesion(const QString& usuario, QLineEdit* clave)
{
    ClsAplicacion& app = *Aplicacion;
    const QString version = DatosSesion::GetVersion();
    const QString cifrada = ClaveCifrada(app, clave->text());
    if (!app.ConsultarSQLMR(false, Llamada::ConRetorno(QStringLiteral("Login4"))
                                       .Texto(DatosSesion::ReemplazarComilla(usuario))
                                       .Texto(cifrada)
                                       .Texto(app.Agencia)
                                       .Texto(version),
                            false))
        return false;
    if (!RespuestaGrabacion::Leer(app, true).Informar(QStringLiteral("No se pudo iniciar la sesión")))
        return false;
    const QString fecha = app.Campo(QStringLiteral("Fecha")).left(10);
    const QString hora = app.Campo(QStringLiteral("Hora")).left(8);
    app.Legajo = app.Campo(QStringLiteral("Legajo"));
    app.Usuario = usuario.toUpper();
    app.Empresa = app.Campo(QStringLiteral("Empresa"));
    app.AutorizadoA = app.Campo(QStringLiteral("AutorizadoA"));
    const QString paquete = app.Campo(QStringLiteral("PaqueteTuristico")).trimmed();
    app.PaquetesTuristicos = !paquete.isEmpty() && paquete != QLatin1String("0");
    app.VersionActualizador = app.Campo(QStringLiteral("VersionActualizador"));
    app.URLActualizador = app.Campo(QStringLiteral("URLActualizador"));
    app.VersionServidor = app.Campo(QStringLiteral("VersionServidor"));
    app.URLActModulo = app.Campo(QStringLiteral("URLActModulo"));
    app.VersionMinima = app.Campo(QStringLiteral("VersionMinima"));
    DigestActualizador = app.Campo(QStringLiteral("DigestActualizador"));
    EmpresaSesion = app.Empresa;

    if (app.HayMasResultados()) {
        FuncionesVarias::CargarTiposServicio();
        app.HayMasResultados();
    }
    Seguridad->CargarColleccionesPermisos();
    // The program's clock follows the server's, to the minute.
    const QDateTime servidor(QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy")),
                             QTime::fromString(hora.left(5), QStringLiteral("HH:mm")));
    if (servidor.isValid())
        RelojSistema::AjustarA(servidor);

    clsAlertas alertas;
    alertas.ChequearAlertas(true);
    if (!alertas.Continuar)
        return false;
    auto* menu = new frmMenuPrincipal;
    menu->Form_Load();
    menu->show();
    return true;
}

}
