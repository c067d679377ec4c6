#include "DatosSesion.h"

#include <stdexcept>

#include "VersionPrograma.h"

QString DatosSesion::GetVersion()
{
    return FormatoVersion(VersionPrograma::Mayor, VersionPrograma::Menor, VersionPrograma::Revision);
}

QString DatosSesion::FormatoVersion(int mayor, int menor, int revision)
{
    const QString rev = QStringLiteral("%1").arg(revision, 4, 10, QLatin1Char('0'));
    return QStringLiteral("%1.%2.%3.%4")
        .arg(mayor)
        .arg(menor, 2, 10, QLatin1Char('0'))
        .arg(rev.left(2), rev.right(2));
}

QString DatosSesion::ReemplazarComilla(const QString& texto)
{
    QString copia = texto;
    copia.replace(QLatin1Char('\''), QChar(0x00B4));
    return copia;
}

QString DatosSesion::Meses(int mes)
{
    static const char* const nombres[12] = {"Enero", "Febrero", "Marzo", "Abril",
                                            "Mayo", "Junio", "Julio", "Agosto",
                                            "Setiembre", "Octubre", "Noviembre", "Diciembre"};
    if (mes < 1 || mes > 12)
        throw std::out_of_range("Meses: el mes debe estar entre 1 y 12");
    return QString::fromLatin1(nombres[mes - 1]);
}
