#include "SesionPrograma.h"

#include <QLineEdit>
#include <QPushButton>

#include "Pruebas.h"
#include "app/ConfiguracionInstalacion.h"
#include "ui/frmCerrarModulo.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ArchivosUsuario.h"
#include "ui/ConfiguracionPC.h"
#include "shell/Fr_Login.h"
#include "shell/Inicio.h"
#include "shell/frmMenuPrincipal.h"

SesionPrograma::SesionPrograma(const QString& iniExtra, const std::function<void(const QString&)>& antes)
    : m_finOriginal(frmCerrarModulo::FinPrograma)
{
    Plataforma::FijarCarpetaPrograma(m_carpeta.path());
    Plataforma::FijarCarpetaUsuario(m_carpeta.path() + "/usuario");
    ConfiguracionInstalacion::FijarRuta(m_carpeta.path() + "/instalacion/Instalacion.ini");
    Pruebas::EscribirArchivo(m_carpeta.path() + "/Vardel32.ini",
                             ("[FuenteODBC]\r\nNombre=ZOLMDEMO\r\n[Servidor]\r\nNombre=srvtrafico\r\n[Agencia]\r\n"
                              "Agencia=ret001\r\n"
                              + iniExtra)
                                 .toLatin1());
    frmCerrarModulo::FinPrograma = [this] { ++Fines; };
    if (antes)
        antes(m_carpeta.path());
    m_login = Inicio::Iniciar(Servidor.Odbc());
    AbiertasAlIniciar = Plataforma::GanchoModal::Abiertas();
    MensajesAlIniciar = Pruebas::TextosMostrados();
    Pruebas::LimpiarGanchos();
}

SesionPrograma::~SesionPrograma()
{
    delete frmMenuPrincipal::Instancia();
    delete m_login.data();
    Inicio::Liberar();
    frmCerrarModulo::FinPrograma = m_finOriginal;
    ConfiguracionPC::LiberarInstanciaUnica();
    Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
    Plataforma::FijarCarpetaUsuario(QString());
}

Fr_Login* SesionPrograma::Login() { return m_login; }

frmMenuPrincipal* SesionPrograma::Ingresar(const QString& usuario, const QString& clave)
{
    if (!m_login)
        return nullptr;
    m_login->C_UsuID->setText(usuario);
    m_login->C_UsuPWD->setText(clave);
    m_login->Command3D2->click();
    return frmMenuPrincipal::Instancia();
}
