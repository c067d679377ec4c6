#include "Inicio.h"

#include <QFileInfo>

#include "ui/ArchivoIni.h"
#include "ui/ClsSeguridad.h"
#include "ui/ConfiguracionPC.h"
#include "Fr_Login.h"
#include "ui/NEEDED1.h"
#include "ui/Programa.h"
#include "basVentanas.h"
#include "frmSplash.h"
#include "app/ClsAplicacion.h"
#include "platform/ArchivoTexto.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace Inicio {

void PrepararIniDemo()
{
    const QString ini = ArchivoIni::Ruta();
    if (!QFileInfo::exists(ini))
        Plataforma::GuardarTexto(ini, Plataforma::UnirLineas({QStringLiteral("[FuenteODBC]"), QStringLiteral("Nombre=") + FuenteDemo,
                                                              QStringLiteral("[Servidor]"), QStringLiteral("Nombre=LOCAL"),
                                                              QStringLiteral("[Agencia]"), QStringLiteral("Agencia=RET001")}));
    // The demo installation prints both companies' route sheets, vouchers and manifests on their first model.
    const QString reportes = Plataforma::ArchivoDelPrograma(QStringLiteral("Reportes.Zolm"));
    if (ArchivoIni::Leer(ini).FuenteODBC == FuenteDemo && !QFileInfo::exists(reportes))
        Plataforma::GuardarTexto(reportes, Plataforma::UnirLineas({QStringLiteral("ZOL, 1, Hoja de Ruta, 1, 0, Hoja de ruta genérica, 0"),
                                                                   QStringLiteral("RPA, 1, Hoja de Ruta, 1, 0, Hoja de ruta con comentario de cabecera, 0"),
                                                                   QStringLiteral("ZOL, 2, Reintegros, 1, 0, Vale de reintegro, 0"),
                                                                   QStringLiteral("RPA, 2, Reintegros, 1, 0, Vale de reintegro, 0"),
                                                                   QStringLiteral("ZOL, 3, Manifiesto Internacional, 1, 0, Manifiesto internacional, 0"),
                                                                   QStringLiteral("RPA, 3, Manifiesto Internacional, 1, 0, Manifiesto internacional, 0")}));
}

Fr_Login* Iniciar(Db::Odbc& odbc)
{
    NEEDED1::Aplicacion = new ClsAplicacion(odbc);
    Programa::PrepararAplicacion();
    NEEDED1::Seguridad = new ClsSeguridad;
    {
        frmSplash splash;
        splash.SetMostrarComoSplash(true);
        Plataforma::MostrarModal(&splash);
    }
    NEEDED1::TipoVehiculo = QStringLiteral("Bus");
    ConfiguracionPC::DetectarSistemaOperativo();
    if (!ConfiguracionPC::SistemaOperativoCompatible) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El Sistema Operativo detectado no es compatible con el módulo "
                                                       "ejecutado. Contáctese con el Administrador del sistema"));
        Programa::Terminar();
        return nullptr;
    }
    auto* login = new Fr_Login;
    if (!login->Cargar()) {
        delete login;
        return nullptr;
    }
    login->show();
    const ClsAplicacion& app = *NEEDED1::Aplicacion;
    if (app.EjecutarMensajeria)
        basVentanas::IniciarMensajeria({app.Empresa, app.Servidor, app.Usuario, app.FuenteODBC, app.Login,
                                        app.Password, app.Base},
                                       QString());
    return login;
}

void Liberar()
{
    delete NEEDED1::Seguridad;
    NEEDED1::Seguridad = nullptr;
    delete NEEDED1::Aplicacion;
    NEEDED1::Aplicacion = nullptr;
}

}
