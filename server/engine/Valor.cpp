#include "Valor.h"

namespace Servidor {

QString Valor::ATexto() const
{
    switch (tipo) {
    case Entero: return QString::number(entero);
    case Real: return QString::number(real, 'g', 15);
    case Texto: return QString::fromUtf8(bytes);
    case Binario: return QString::fromLatin1(bytes.toHex());
    case Nulo: break;
    }
    return {};
}

qint64 Valor::AEntero() const
{
    switch (tipo) {
    case Entero: return entero;
    case Real: return qint64(real);
    case Texto: {
        bool ok = false;
        const qint64 v = bytes.trimmed().toLongLong(&ok);
        return ok ? v : qint64(bytes.trimmed().toDouble());
    }
    case Nulo:
    case Binario: break;
    }
    return 0;
}

} // namespace Servidor
