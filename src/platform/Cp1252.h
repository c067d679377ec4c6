#pragma once
// Windows-1252, the code page of every text the program exchanges with the
// driver and with its files. Characters outside it become "?"; a call that
// would carry one to the database is refused before it is sent (Llamada).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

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
// No byte past 0x7F: the same text in Windows-1252, Latin-1 and UTF-8.
inline bool EsAscii(const char* bytes, qsizetype largo)
{
    // Eight bytes at a time, then the rest.
    qsizetype i = 0;
    std::uint64_t altos = 0;
    for (; i + 8 <= largo; i += 8) {
        std::uint64_t ocho;
        std::memcpy(&ocho, bytes + i, sizeof ocho);
        altos |= ocho;
    }
    for (; i < largo; ++i)
        altos |= static_cast<unsigned char>(bytes[i]);
    return (altos & 0x8080808080808080u) == 0;
}
// The characters of the bytes in UTF-8, written over destino.
void Cp1252AUtf8(const char* bytes, qsizetype largo, QByteArray& destino);
// UTF-8 as Windows-1252 (ACp1252 of the text), written over destino.
void Utf8ACp1252(const char* bytes, qsizetype largo, QByteArray& destino);

} // namespace Plataforma
