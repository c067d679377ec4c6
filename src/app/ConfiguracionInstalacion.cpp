#include "ConfiguracionInstalacion.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/ArchivoTexto.h"
#include "platform/PerfilIni.h"

namespace ConfiguracionInstalacionInterno {
const QString kSeccion = QStringLiteral("Instalacion");
constexpr int kLargoValor = 4096;
QString g_ruta;

struct Campo {
    const char* clave;
    QString ConfiguracionInstalacion::*miembro;
};
const Campo kCampos[] = {
    {"Login", &ConfiguracionInstalacion::Login},
    {"Password", &ConfiguracionInstalacion::Password},
    {"CEncripcionUsuarios", &ConfiguracionInstalacion::CEncripcionUsuarios},
    {"BasuraUsuarios", &ConfiguracionInstalacion::BasuraUsuarios},
    {"ClaveServicioWeb", &ConfiguracionInstalacion::ClaveServicioWeb},
    {"EmpresaMadre", &ConfiguracionInstalacion::EmpresaMadre},
    {"ClaveMarca", &ConfiguracionInstalacion::ClaveMarca},
    {"DigestActualizador", &ConfiguracionInstalacion::DigestActualizador},
    {"DriverODBC", &ConfiguracionInstalacion::DriverODBC},
    {"ServidorMapas", &ConfiguracionInstalacion::ServidorMapas},
};

// The settings hold secrets: a file or folder others may read is closed to
// them, and the program's log says so.
void ProtegerArchivo(const QString& ruta)
{
    const auto abiertos = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                        | QFile::WriteOther | QFile::ExeOther;
    const QString carpeta = QFileInfo(ruta).absolutePath();
    for (const auto& [camino, permisos] :
         {std::pair{ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser},
          std::pair{carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                 | QFile::WriteUser | QFile::ExeUser}}) {
        if (!(QFile::permissions(camino) & abiertos))
            continue;
        qWarning("%s could be read by other users of this machine; it is now readable by its owner only",
                 qPrintable(QDir::toNativeSeparators(camino)));
        QFile::setPermissions(camino, QFileDevice::Permissions(permisos));
    }
}
} // namespace ConfiguracionInstalacionInterno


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
    using namespace ConfiguracionInstalacionInterno;
    if (!g_ruta.isEmpty())
        return g_ruta;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zolm/Vardel32/Instalacion.ini");
}

void ConfiguracionInstalacion::FijarRuta(const QString& ruta) { ConfiguracionInstalacionInterno::g_ruta = ruta; }

bool ConfiguracionInstalacion::Cargar(ConfiguracionInstalacion* destino)
{
    using namespace ConfiguracionInstalacionInterno;
    const QString ruta = Ruta();
    if (!QFileInfo::exists(ruta) && !Demo().Guardar(ruta))
        return false;
    ProtegerArchivo(ruta);
    bool leido = false;
    Plataforma::LeerLineas(ruta, &leido);
    if (!leido)
        return false;
    for (const auto& campo : kCampos)
        destino->*campo.miembro = Plataforma::LeerPerfil(kSeccion, QString::fromLatin1(campo.clave),
                                                         QString(), kLargoValor, ruta);
    return true;
}

bool ConfiguracionInstalacion::Guardar(const QString& ruta) const
{
    using namespace ConfiguracionInstalacionInterno;
    const QString carpeta = QFileInfo(ruta).absolutePath();
    if (!QFileInfo::exists(carpeta)) {
        if (!QDir().mkpath(carpeta))
            return false;
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList lineas{QLatin1Char('[') + kSeccion + QLatin1Char(']')};
    // Quoted, so blanks around a value are kept.
    for (const auto& campo : kCampos)
        lineas << QString::fromLatin1(campo.clave) + QStringLiteral("=\"")
                      + Plataforma::SinSaltosDeLinea(this->*campo.miembro) + QLatin1Char('"');
    return Plataforma::GuardarTexto(ruta, Plataforma::UnirLineas(lineas), QFile::ReadOwner | QFile::WriteOwner);
}
