#pragma once
// Files beside the program. A name that comes from the server or from a file
// is taken only as a plain name inside its folder; on a case-sensitive file
// system the existing file is found without regard to case.

#include <QString>

namespace Plataforma {

// The program's folder (tests point it elsewhere).
QString CarpetaPrograma();
void FijarCarpetaPrograma(const QString& carpeta);

// True for a name without folder separators, drive colon or NUL that is not "." or "..".
bool EsNombreSimple(const QString& nombre);

// The path of the file of that name in the folder, found without regard to case;
// the path with the name as given when none exists; empty when the name is
// not a plain name.
QString ArchivoEnCarpeta(const QString& carpeta, const QString& nombre);

// The same in the program's folder.
QString ArchivoDelPrograma(const QString& nombre);

// A folder of this run readable only by the user (mode 0700), removed when
// the program ends; empty when it cannot be made.
QString CarpetaTemporalPrivada();

} // namespace Plataforma
