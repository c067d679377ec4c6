#pragma once
// Windows-1252, the code page of every text the program exchanges with the
// driver and with its files. Characters outside it become "?"; a call that
// would carry one to the database is refused before it is sent (Llamada).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace Plataforma {

QByteArray ACp1252(const QString& texto);
// The first character of the text that Windows-1252 cannot hold (both halves
// of a surrogate pair: one emoji), or empty when it holds them all.
QString PrimerCaracterFueraDeCp1252(QStringView texto);
QString DeCp1252(const QByteArray& bytes);
QString DeCp1252(const char* bytes, qsizetype largo);
// The characters of the bytes written over destino, whose storage is reused.
void DeCp1252(const char* bytes, qsizetype largo, QString& destino);
// The same into room for `largo` characters.
void DeCp1252(const char* bytes, qsizetype largo, char16_t* destino);
// ASCII bytes into room for `largo` characters, each byte its own character.
inline void DeAscii(const char* bytes, qsizetype largo, char16_t* destino)
{
#if defined(__SSE2__) || defined(_M_X64)
    // Eight at a time and the last eight again; four and four for a short text.
    const auto ocho = [&](qsizetype i) {
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + i), _mm_unpacklo_epi8(b, _mm_setzero_si128()));
    };
    const auto cuatro = [&](qsizetype i) {
        std::uint32_t w;
        std::memcpy(&w, bytes + i, sizeof w);
        const __m128i b = _mm_cvtsi32_si128(int(w));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + i), _mm_unpacklo_epi8(b, _mm_setzero_si128()));
    };
    if (largo >= 8) {
        qsizetype i = 0;
        for (; i + 8 <= largo; i += 8)
            ocho(i);
        if (i < largo)
            ocho(largo - 8);
        return;
    }
    if (largo >= 4) {
        cuatro(0);
        cuatro(largo - 4);
        return;
    }
#endif
    for (qsizetype i = 0; i < largo; ++i)
        destino[i] = char16_t(static_cast<unsigned char>(bytes[i]));
}
// The driver's characters into room for `largo`: as they are when known to
// be ASCII, else through the Windows-1252 table.
inline void DeCp1252(const char* bytes, qsizetype largo, char16_t* destino, bool ascii)
{
    if (ascii)
        DeAscii(bytes, largo, destino);
    else
        DeCp1252(bytes, largo, destino);
}
// No byte past 0x7F: the same text in Windows-1252, Latin-1 and UTF-8.
inline bool EsAscii(const char* bytes, qsizetype largo)
{
    // Eight bytes at a time and the last eight again; a short text in two
    // overlapping halves.
    const auto altos = [bytes](qsizetype i, auto ancho) {
        decltype(ancho) w;
        std::memcpy(&w, bytes + i, sizeof w);
        return std::uint64_t(w);
    };
    std::uint64_t todos = 0;
    if (largo >= 8) {
        for (qsizetype i = 0; i + 8 < largo; i += 8)
            todos |= altos(i, std::uint64_t());
        todos |= altos(largo - 8, std::uint64_t());
    } else if (largo >= 4) {
        todos = altos(0, std::uint32_t()) | altos(largo - 4, std::uint32_t());
    } else {
        for (qsizetype i = 0; i < largo; ++i)
            todos |= static_cast<unsigned char>(bytes[i]);
    }
    return (todos & 0x8080808080808080u) == 0;
}
// The characters of the bytes in UTF-8, written over destino.
void Cp1252AUtf8(const char* bytes, qsizetype largo, QByteArray& destino);
// The same written at destino, which has room for 3 * largo bytes; the end of what it wrote.
char* Cp1252AUtf8(const char* bytes, qsizetype largo, char* destino);
// UTF-8 as Windows-1252 (ACp1252 of the text), written over destino.
void Utf8ACp1252(const char* bytes, qsizetype largo, QByteArray& destino);

} // namespace Plataforma
