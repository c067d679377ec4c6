#include "ArchivoTexto.h"

#include <QFile>
#include <QSaveFile>

#include "Cp1252.h"

namespace Plataforma {

QStringList LeerLineas(const QString& ruta, bool* leido)
{
    QFile archivo(ruta);
    const bool abierto = archivo.open(QIODevice::ReadOnly);
    if (leido)
        *leido = abierto;
    if (!abierto)
        return {};
    return LineasDeTexto(archivo.readAll());
}

QStringList LineasDeTexto(const QByteArray& bytes)
{
    QStringList lineas = DeCp1252(bytes).split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    for (QString& linea : lineas)
        if (linea.endsWith(QLatin1Char('\r')))
            linea.chop(1);
    return lineas;
}

bool GuardarTexto(const QString& ruta, const QString& texto, QFileDevice::Permissions permisos)
{
    return GuardarBytes(ruta, ACp1252(texto), permisos);
}

bool GuardarBytes(const QString& ruta, const QByteArray& bytes, QFileDevice::Permissions permisos)
{
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    if (permisos && !archivo.setPermissions(permisos)) {
        archivo.cancelWriting();
        return false;
    }
    if (archivo.write(bytes) != bytes.size()) {
        archivo.cancelWriting();
        return false;
    }
    return archivo.commit();
}

QString UnirLineas(const QStringList& lineas)
{
    QString texto;
    for (const QString& linea : lineas)
        texto += linea + QStringLiteral("\r\n");
    return texto;
}

} // namespace Plataforma
