// The session's start: the login against the server, the password as the
// server keeps it, and the password change it may demand.
#include "ui/NEEDED1.h"

#include <QLineEdit>

#include "Fr_Pass.h"
#include "clsAlertas.h"
#include "frmMenuPrincipal.h"
#include "app/ClsAplicacion.h"
#include "app/ConfiguracionInstalacion.h"
#include "app/Encrypt.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace NEEDED1_SesionInterno {
QString SinBlancosAlFinal(QString texto)
{
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

bool TieneColumna(const ClsAplicacion& app, const QString& nombre)
{
    return app.VectorNombres().contains(nombre, Qt::CaseInsensitive);
}
} // namespace NEEDED1_SesionInterno
} // namespace

namespace NEEDED1 {
QString ClaveCifrada(const ClsAplicacion& app, const QString& clave, bool reemplazarComillas)
{
    QString preparada = NEEDED1_SesionInterno::SinBlancosAlFinal(clave.toUpper());
    if (reemplazarComillas)
        preparada = DatosSesion::ReemplazarComilla(preparada);
    return Encrypt::Encriptar(app.CEncripcionUsuarios, preparada + app.BasuraUsuarios);
}

bool CambiarClave(const QString&)
{
    Fr_Pass ventana;
    ventana.g_apl = Aplicacion;
    Plataforma::MostrarModal(&ventana);
    return ventana.Resultado;
}

bool IniciarSesion(const QString& usuario, QLineEdit* clave)
{
    ClsAplicacion& app = *Aplicacion;
    const QString version = DatosSesion::GetVersion();
    const QString cifrada = ClaveCifrada(app, clave->text(), false);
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
    // The updater's digest: announced by the server when it has the column,
    // else the installation's.
    DigestActualizador = NEEDED1_SesionInterno::TieneColumna(app, QStringLiteral("DigestActualizador"))
                             ? app.Campo(QStringLiteral("DigestActualizador")).trimmed()
                             : QString();
    if (DigestActualizador.isEmpty()) {
        ConfiguracionInstalacion instalacion;
        ConfiguracionInstalacion::Cargar(&instalacion);
        DigestActualizador = instalacion.DigestActualizador.trimmed();
    }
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
    menu->show();
    return true;
}

} // namespace NEEDED1
