#include "Cp1252.h"

#include <QHash>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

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

void DeCp1252(const char* bytes, qsizetype largo, char16_t* destino)
{
    using namespace Cp1252Interno;
    [[maybe_unused]] constexpr std::uint64_t kAltos8 = 0x8080808080808080u;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    // Eight bytes at a time while they are ASCII (the last eight again over
    // the tail), each byte as itself; past ASCII, those of 0x80..0x9F stand
    // for others.
    const auto ocho = [&](qsizetype i) {
#if defined(__SSE2__) || defined(_M_X64)
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
        if (_mm_movemask_epi8(b) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + i), _mm_unpacklo_epi8(b, _mm_setzero_si128()));
#else
        std::uint64_t w;
        std::memcpy(&w, in + i, sizeof w);
        if (w & kAltos8)
            return false;
        for (int k = 0; k < 8; ++k)
            destino[i + k] = in[i + k];
#endif
        return true;
    };
    qsizetype i = 0;
    if (largo >= 8) {
        for (; i + 8 <= largo; i += 8)
            if (!ocho(i))
                break;
        if (i + 8 > largo && (i == largo || ocho(largo - 8)))
            return;
    }
    for (; i < largo; ++i) {
        const unsigned char b = in[i];
        destino[i] = b >= 0x80 && b <= 0x9F ? kAltos[b - 0x80] : b;
    }
}

void DeCp1252(const char* bytes, qsizetype largo, QString& destino)
{
    destino.resize(largo);
    DeCp1252(bytes, largo, reinterpret_cast<char16_t*>(destino.data()));
}

void Cp1252AUtf8(const char* bytes, qsizetype largo, QByteArray& destino)
{
    destino.resize(3 * largo);
    destino.resize(Cp1252AUtf8(bytes, largo, destino.data()) - destino.constData());
}

char* Cp1252AUtf8(const char* bytes, qsizetype largo, char* out)
{
    using namespace Cp1252Interno;
    const char* const fin = bytes + largo;
    while (bytes < fin) {
        // ASCII eight bytes at a time.
        for (std::uint64_t w; fin - bytes >= 8; bytes += 8, out += 8) {
            std::memcpy(&w, bytes, sizeof w);
            if (w & 0x8080808080808080u)
                break;
            std::memcpy(out, &w, sizeof w);
        }
        if (bytes == fin)
            break;
        const auto b = static_cast<unsigned char>(*bytes++);
        if (b < 0x80) {
            *out++ = char(b);
            continue;
        }
        const char16_t u = b <= 0x9F ? kAltos[b - 0x80] : b;
        if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

void Utf8ACp1252(const char* bytes, qsizetype largo, QByteArray& destino)
{
    using namespace Cp1252Interno;
    // A byte-order mark ahead is dropped by Qt's reading: left to it.
    if (largo >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
        destino = ACp1252(QString::fromUtf8(bytes, largo));
        return;
    }
    destino.resize(largo);
    char* out = destino.data();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* const fin = p + largo;
    const auto continuacion = [&](qsizetype n) {
        if (fin - p <= n)
            return false;
        for (qsizetype i = 1; i <= n; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        return true;
    };
    while (p < fin) {
        const unsigned char b = *p;
        char32_t u;
        if (b < 0x80) {
            *out++ = char(b);
            ++p;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF && continuacion(1)) {
            u = char32_t((b & 0x1F) << 6 | (p[1] & 0x3F));
            p += 2;
        } else if (b >= 0xE0 && b <= 0xEF && continuacion(2)) {
            u = char32_t((b & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
            p += 3;
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF)) {
                // An overlong or surrogate form: as Qt reads it.
                destino = ACp1252(QString::fromUtf8(bytes, largo));
                return;
            }
        } else if (b >= 0xF0 && b <= 0xF4 && continuacion(3)) {
            u = char32_t((b & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F));
            p += 4;
            if (u < 0x10000 || u > 0x10FFFF) {
                destino = ACp1252(QString::fromUtf8(bytes, largo));
                return;
            }
            *out++ = '?';   // both halves of the pair, as in UTF-16
            *out++ = '?';
            continue;
        } else {
            destino = ACp1252(QString::fromUtf8(bytes, largo));
            return;
        }
        if ((u >= 0xA0 && u <= 0xFF)) {
            *out++ = char(u);
        } else {
            auto it = Inversa().constFind(char16_t(u));
            *out++ = it != Inversa().constEnd() ? *it : '?';
        }
    }
    destino.resize(out - destino.constData());
}

QString DeCp1252(const char* bytes, qsizetype largo)
{
    QString texto;
    DeCp1252(bytes, largo, texto);
    return texto;
}

QString DeCp1252(const QByteArray& bytes) { return DeCp1252(bytes.constData(), bytes.size()); }

} // namespace Plataforma
