#include "TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Plataforma {

bool CargarTraduccionesQt()
{
    auto* traductor = new QTranslator(QCoreApplication::instance());
    traductor->setObjectName(QStringLiteral("TraduccionesQt"));
    if (!traductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    return QCoreApplication::installTranslator(traductor);
}

} // namespace Plataforma
