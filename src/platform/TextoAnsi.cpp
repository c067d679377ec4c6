#include "TextoAnsi.h"

#include "Cp1252.h"

namespace Plataforma {

QChar MayusculaAnsi(QChar c)
{
    const QChar mayuscula = c.toUpper();
    if (mayuscula == c)
        return c;
    // Kept only when the capital is a character of the code page.
    return DeCp1252(ACp1252(QString(mayuscula))) == QString(mayuscula) ? mayuscula : c;
}

QString MayusculasAnsi(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r)
        c = MayusculaAnsi(c);
    return r;
}

} // namespace Plataforma
