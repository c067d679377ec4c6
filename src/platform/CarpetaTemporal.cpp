#include "CarpetaTemporal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace Plataforma {

QString CarpetaTemporalPrivada()
{
    static const QString ruta = [] {
        static QTemporaryDir carpeta(QDir::temp().filePath(QStringLiteral("Vardel32-XXXXXX")));
        if (!carpeta.isValid())
            return QString();
        // mkdtemp makes it 0700; say so again where the platform does not.
        QFile::setPermissions(carpeta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return carpeta.path();
    }();
    return ruta;
}

} // namespace Plataforma
