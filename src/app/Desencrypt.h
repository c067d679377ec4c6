#pragma once
// Deciphers what Encrypt::Encriptar wrote under the same key. Letters outside
// "a" to "p" give some byte and never an error; an odd last letter serves as
// both letters of its pair.

#include <QString>

namespace Desencrypt {
QString Desencriptar(const QString& clave, const QString& cifrado);
}
