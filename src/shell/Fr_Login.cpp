#include "Fr_Login.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/ClsSeguridad.h"
#include "ui/ArchivoIni.h"
#include "ui/ConfiguracionPC.h"
#include "Fr_Pass.h"
#include "ui/NEEDED1.h"
#include "ui/Programa.h"
#include "clsAlertas.h"
#include "frmMenuPrincipal.h"
#include "app/ClsAplicacion.h"
#include "app/ConfiguracionInstalacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/RelojSistema.h"
#include "platform/TeclasVb.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Mensajes.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED.h"

namespace {
namespace Fr_LoginInterno {
// Ends the program from the login window's load.
bool FinDeCarga()
{
    Programa::Terminar();
    return false;
}
} // namespace Fr_LoginInterno
} // namespace

Fr_Login::Fr_Login(QWidget* padre) : Ventana(padre, QStringLiteral("Identificación de Usuario"))
{
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    Label1 = Control<QLabel>("Label1", QStringLiteral("Usuario"));
    C_UsuID = Control<QLineEdit>("C_UsuID");
    C_UsuID->setMaxLength(7);
    Label2 = Control<QLabel>("Label2", QStringLiteral("Clave"));
    C_UsuPWD = Control<QLineEdit>("C_UsuPWD");
    C_UsuPWD->setMaxLength(7);
    C_UsuPWD->setEchoMode(QLineEdit::Password);
    Command3D2 = Control<QPushButton>("Command3D2", QStringLiteral("&Aceptar"));
    B_LogCan = Control<QPushButton>("B_LogCan", QStringLiteral("&Cancelar"));
    for (QPushButton* b : {Command3D2, B_LogCan})
        b->setMinimumWidth(96);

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
    ClsAplicacion& app = *Aplicacion();
    const QString ini = ArchivoIni::Ruta();
    const ArchivoIni::ValoresIni valores = ArchivoIni::Leer(ini);
    app.FuenteODBC = valores.FuenteODBC;
    if (!ConfiguracionPC::VerificarConfiguracionPC(true, true, true, true, app.FuenteODBC))
        return Fr_LoginInterno::FinDeCarga();
    app.EntornoDesarrollo = valores.EntornoDesarrollo;
    app.EjecutarMensajeria = valores.EjecutarMensajeria;
    app.ReportesGenericos = valores.ReportesGenericos;
    if (!ArchivoIni::AgenciaIndicada(valores))
        return Fr_LoginInterno::FinDeCarga();
    app.Agencia = valores.Agencia;
    app.Base = valores.Base;
    if (!ArchivoIni::ServidorIndicado(valores))
        return Fr_LoginInterno::FinDeCarga();
    app.Servidor = valores.Servidor;
    if (!ArchivoIni::FuenteOdbcIndicada(valores))
        return Fr_LoginInterno::FinDeCarga();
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
        return Fr_LoginInterno::FinDeCarga();
    }
    FuncionesVarias::GuardarConexionAlternativa(ini, valores.ServidorAlternativo, valores.ODBCAlternativa);
    return true;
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

// Enter moves to the next control and goes on to it: from "Clave" it
// reaches "Aceptar", which logs in on that same press, however short. A
// held Enter does no more than a short one.
void Fr_Login::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->accept();
        if (Plataforma::EsRepeticion(evento))
            return;
        if (qobject_cast<QLineEdit*>(focusWidget())) {
            focusNextChild();
            if (auto* boton = qobject_cast<QPushButton*>(focusWidget()); boton && boton->isEnabled())
                boton->click();
            return;
        }
    }
    Ventana::keyPressEvent(evento);
}

void Fr_Login::closeEvent(QCloseEvent* evento)
{
    // Closing the login window is its "Cancelar".
    evento->ignore();
    Cancelar();
}

#include "moc_Fr_Login.cpp"
