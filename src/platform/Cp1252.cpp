#include "Cp1252.h"

#include <QHash>

namespace Plataforma {

namespace {
namespace Cp1252Interno {
// 0x80..0x9F; 0 where the code page has no character (the byte maps to itself).
constexpr char16_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QHash<char16_t, char>& Inversa()
{
    static const QHash<char16_t, char> tabla = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(kAltos[i], char(0x80 + i));
        return t;
    }();
    return tabla;
}
} // namespace Cp1252Interno
} // namespace

QByteArray ACp1252(const QString& texto)
{
    using namespace Cp1252Interno;
    QByteArray bytes;
    bytes.resize(texto.size());
    char* out = bytes.data();
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = char(u);
        } else {
            auto it = Inversa().constFind(u);
            *out++ = it != Inversa().constEnd() ? *it : '?';
        }
    }
    return bytes;
}

QString PrimerCaracterFueraDeCp1252(QStringView texto)
{
    using namespace Cp1252Interno;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = texto.at(i).unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || Inversa().contains(u))
            continue;
        const bool par = texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate();
        return texto.mid(i, par ? 2 : 1).toString();
    }
    return {};
}

void DeCp1252(const char* bytes, qsizetype largo, QString& destino)
{
    using namespace Cp1252Interno;
    destino.resize(largo);
    char16_t* __restrict out = reinterpret_cast<char16_t*>(destino.data());
    const auto* __restrict in = reinterpret_cast<const unsigned char*>(bytes);
    // Every byte as itself first (a loop the compiler widens many at a
    // time), then, past ASCII, those of 0x80..0x9F, which stand for others.
    unsigned altos = 0;
    for (qsizetype i = 0; i < largo; ++i) {
        out[i] = in[i];
        altos |= in[i];
    }
    if (altos < 0x80)
        return;
    for (qsizetype i = 0; i < largo; ++i)
        if (in[i] >= 0x80 && in[i] <= 0x9F)
            out[i] = kAltos[in[i] - 0x80];
}

QString DeCp1252(const char* bytes, qsizetype largo)
{
    QString texto;
    DeCp1252(bytes, largo, texto);
    return texto;
}

QString DeCp1252(const QByteArray& bytes) { return DeCp1252(bytes.constData(), bytes.size()); }

} // namespace Plataforma
