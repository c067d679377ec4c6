#pragma once
// The Windows profile functions over an INI file: sections in square brackets,
// then "key=value" lines. Section and key names are found without regard to
// case; the file is Windows-1252 with CR LF (UTF-8 when it begins with a
// byte-order mark). A file is read once and again only after it changed.

#include <QString>

namespace Plataforma {

// As GetPrivateProfileString: the value of the key, without blanks around it
// and without one pair of enclosing quotes; the default (without trailing
// blanks) when the file, the section or the key is missing. The answer holds
// at most tamano - 1 characters.
QString LeerPerfil(const QString& seccion, const QString& clave, const QString& porDefecto,
                   int tamano, const QString& archivo);

// As WritePrivateProfileString: writes "key=value" in place of the key's line,
// or at the end of its section, or in a new section at the end of the file,
// which is created when missing. Line breaks in the three texts are removed,
// so a value can never add lines or sections. Rewrites the file atomically.
bool EscribirPerfil(const QString& seccion, const QString& clave, const QString& valor,
                    const QString& archivo);

// The text without CR and LF.
QString SinSaltosDeLinea(QString texto);

// How many times the profile functions have read a file whole.
qint64 LecturasDePerfil();

} // namespace Plataforma
