#include "ArchivosUsuario.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "ArchivoTexto.h"
#include "ArchivosPrograma.h"

namespace Plataforma {

namespace {
namespace ArchivosUsuarioInterno {
QString g_carpetaUsuario;
} // namespace ArchivosUsuarioInterno
} // namespace

QString CarpetaUsuario()
{
    using namespace ArchivosUsuarioInterno;
    const QString carpeta = g_carpetaUsuario.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                              : g_carpetaUsuario;
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta)
        || !QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    return carpeta;
}

void FijarCarpetaUsuario(const QString& carpeta) { ArchivosUsuarioInterno::g_carpetaUsuario = carpeta; }

QString UsuarioEnArchivo(const QString& usuario)
{
    QString nombre;
    for (const QChar c : usuario.trimmed().toUpper()) {
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|%").contains(c))
            nombre += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            nombre += c;
    }
    return nombre;
}

QString ArchivoDeUsuario(const QString& usuario, const QString& nombre)
{
    const QString carpeta = CarpetaUsuario();
    return carpeta.isEmpty() ? QString() : ArchivoEnCarpeta(carpeta, UsuarioEnArchivo(usuario) + nombre);
}

QByteArray LeerArchivoDeUsuario(const QString& ruta, bool* leido)
{
    QFile archivo(ruta);
    const bool abierto = !ruta.isEmpty() && archivo.open(QIODevice::ReadOnly) && archivo.size() <= kMaximoArchivoUsuario;
    QByteArray bytes;
    if (abierto)
        bytes = archivo.read(kMaximoArchivoUsuario + 1);
    const bool cabe = abierto && bytes.size() <= kMaximoArchivoUsuario;
    if (leido)
        *leido = cabe;
    return cabe ? bytes : QByteArray();
}

QStringList LeerLineasDeUsuario(const QString& ruta, bool* leido)
{
    bool bien = false;
    const QByteArray bytes = LeerArchivoDeUsuario(ruta, &bien);
    if (leido)
        *leido = bien;
    return bien ? LineasDeTexto(bytes) : QStringList();
}

} // namespace Plataforma
