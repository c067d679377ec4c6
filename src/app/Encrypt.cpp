#include "Encrypt.h"

#include "Pc1.h"
#include "platform/Cp1252.h"

namespace Encrypt {

QString Encriptar(const QString& clave, const QString& texto)
{
    Pc1 cifra(Plataforma::ACp1252(clave));
    const QByteArray plano = Plataforma::ACp1252(texto);
    QString resultado;
    resultado.reserve(plano.size() * 2);
    for (char c : plano) {
        const auto p = static_cast<std::uint8_t>(c);
        const std::uint8_t mascara = cifra.Mascara();
        cifra.Realimentar(p);
        const std::uint8_t q = p ^ mascara;
        resultado += QLatin1Char(char('a' + (q >> 4)));
        resultado += QLatin1Char(char('a' + (q & 0x0F)));
    }
    return resultado;
}

} // namespace Encrypt
