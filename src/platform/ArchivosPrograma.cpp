#include "ArchivosPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace Plataforma {

namespace {
namespace ArchivosProgramaInterno {
QString g_carpetaPrograma;
} // namespace ArchivosProgramaInterno
} // namespace

QString CarpetaPrograma()
{
    using namespace ArchivosProgramaInterno;
    return g_carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : g_carpetaPrograma;
}

void FijarCarpetaPrograma(const QString& carpeta) { ArchivosProgramaInterno::g_carpetaPrograma = carpeta; }

bool EsNombreSimple(const QString& nombre)
{
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return false;
    for (QChar c : nombre)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.isNull())
            return false;
    return true;
}

QString ArchivoEnCarpeta(const QString& carpeta, const QString& nombre)
{
    if (!EsNombreSimple(nombre))
        return {};
    const QDir dir(carpeta);
    if (dir.exists(nombre))
        return dir.filePath(nombre);
    const QStringList presentes = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& presente : presentes)
        if (presente.compare(nombre, Qt::CaseInsensitive) == 0)
            return dir.filePath(presente);
    return dir.filePath(nombre);
}

QString ArchivoDelPrograma(const QString& nombre) { return ArchivoEnCarpeta(CarpetaPrograma(), nombre); }

QString CarpetaTemporalPrivada()
{
    static QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/Zolm-XXXXXX"));
    return carpeta.isValid() ? carpeta.path() : QString();
}

} // namespace Plataforma
