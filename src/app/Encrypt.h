#pragma once
// Enciphers a text with the PC1 cipher under a text key (only its first 16
// characters count). Every enciphered byte is written as two letters "a" to "p".
// Texts are taken as Windows-1252 bytes.

#include <QString>

namespace Encrypt {
QString Encriptar(const QString& clave, const QString& texto);
}
