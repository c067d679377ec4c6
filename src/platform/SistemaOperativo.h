#pragma once
// What the program asks of the operating system where Qt has no portable
// form. This file and its source are the only ones that know the system;
// the Windows build of the offices' desktops replaces their bodies:
//   - HuellaDeArchivo: GetFileInformationByHandle (size, last write time,
//     file index) instead of stat;
//   - FijarImpresoraPredeterminada: SetDefaultPrinterW instead of CUPS's
//     lpoptions;
//   - the heap's tuning of Memoria.h: nothing (mallopt is the GNU C
//     library's).

#include <QString>

namespace Plataforma {

// What tells one state of a file from another: a file replaced or rewritten
// within the same millisecond still changes its fingerprint.
struct HuellaArchivo {
    bool existe = false;
    qint64 tamano = 0;
    qint64 modificado = 0;  // nanoseconds where the system gives them
    quint64 nodo = 0;
    bool operator==(const HuellaArchivo&) const = default;
};
HuellaArchivo HuellaDeArchivo(const QString& ruta);

// Makes the printer the user's own default of the print system (no
// administrator right needed). On failure answers false with the system's
// error number and description.
struct FalloSistema {
    int numero = 0;
    QString descripcion;
};
bool FijarImpresoraPredeterminada(const QString& nombre, FalloSistema* fallo);

} // namespace Plataforma
