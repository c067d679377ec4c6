#include "Desencrypt.h"

#include "Pc1.h"
#include "platform/Cp1252.h"

namespace Desencrypt {

QString Desencriptar(const QString& clave, const QString& cifrado)
{
    Pc1 cifra(Plataforma::ACp1252(clave));
    QByteArray plano;
    plano.reserve(cifrado.size() / 2 + 1);
    for (qsizetype i = 0; i < cifrado.size(); i += 2) {
        const int alto = cifrado[i].unicode() - 'a';
        const int bajo = cifrado[i + 1 < cifrado.size() ? i + 1 : i].unicode() - 'a';
        const auto q = std::uint8_t(alto * 16 + bajo);
        const auto p = std::uint8_t(q ^ cifra.Mascara());
        cifra.Realimentar(p);
        plano += char(p);
    }
    return Plataforma::DeCp1252(plano);
}

} // namespace Desencrypt
