#include "ConfiguracionInstalacion.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/ArchivoTexto.h"
#include "platform/PerfilIni.h"

namespace {
const QString kSeccionInstalacion = QStringLiteral("Instalacion");
constexpr int kLargoValorInstalacion = 4096;
QString g_rutaInstalacion;

struct CampoInstalacion {
    const char* clave;
    QString ConfiguracionInstalacion::*miembro;
};
const CampoInstalacion kCamposInstalacion[] = {
    {"Login", &ConfiguracionInstalacion::Login},
    {"Password", &ConfiguracionInstalacion::Password},
    {"CEncripcionUsuarios", &ConfiguracionInstalacion::CEncripcionUsuarios},
    {"BasuraUsuarios", &ConfiguracionInstalacion::BasuraUsuarios},
    {"ClaveServicioWeb", &ConfiguracionInstalacion::ClaveServicioWeb},
    {"EmpresaMadre", &ConfiguracionInstalacion::EmpresaMadre},
    {"ClaveMarca", &ConfiguracionInstalacion::ClaveMarca},
    {"DigestActualizador", &ConfiguracionInstalacion::DigestActualizador},
    {"ServidorMapas", &ConfiguracionInstalacion::ServidorMapas},
};
} // namespace

ConfiguracionInstalacion ConfiguracionInstalacion::Demo()
{
    ConfiguracionInstalacion c;
    c.Login = QStringLiteral("zolm_demo");
    c.Password = QStringLiteral("demo");
    c.CEncripcionUsuarios = QStringLiteral("ZolmDemoUsuario1");
    c.BasuraUsuarios = QStringLiteral("ZD");
    c.ClaveServicioWeb = QStringLiteral("ZolmDemoGps");
    c.EmpresaMadre = QStringLiteral("ZOL");
    c.ClaveMarca = QStringLiteral("tambelune");
    c.ServidorMapas = ServidorMapasPredeterminado();
    return c;
}

QString ConfiguracionInstalacion::ServidorMapasPredeterminado() { return QStringLiteral("https://maps.google.com"); }

QString ConfiguracionInstalacion::Ruta()
{
    if (!g_rutaInstalacion.isEmpty())
        return g_rutaInstalacion;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zolm/Vardel32/Instalacion.ini");
}

void ConfiguracionInstalacion::FijarRuta(const QString& ruta) { g_rutaInstalacion = ruta; }

bool ConfiguracionInstalacion::Cargar(ConfiguracionInstalacion* destino)
{
    const QString ruta = Ruta();
    if (!QFileInfo::exists(ruta) && !Demo().Guardar(ruta))
        return false;
    bool leido = false;
    Plataforma::LeerLineas(ruta, &leido);
    if (!leido)
        return false;
    for (const auto& campo : kCamposInstalacion)
        destino->*campo.miembro = Plataforma::LeerPerfil(kSeccionInstalacion, QString::fromLatin1(campo.clave),
                                                         QString(), kLargoValorInstalacion, ruta);
    return true;
}

bool ConfiguracionInstalacion::Guardar(const QString& ruta) const
{
    const QString carpeta = QFileInfo(ruta).absolutePath();
    if (!QFileInfo::exists(carpeta)) {
        if (!QDir().mkpath(carpeta))
            return false;
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList lineas{QLatin1Char('[') + kSeccionInstalacion + QLatin1Char(']')};
    // Quoted, so blanks around a value are kept.
    for (const auto& campo : kCamposInstalacion)
        lineas << QString::fromLatin1(campo.clave) + QStringLiteral("=\"")
                      + Plataforma::SinSaltosDeLinea(this->*campo.miembro) + QLatin1Char('"');
    return Plataforma::GuardarTexto(ruta, Plataforma::UnirLineas(lineas), QFile::ReadOwner | QFile::WriteOwner);
}
