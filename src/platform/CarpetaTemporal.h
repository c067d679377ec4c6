#pragma once
// The program's private temporary folder: made on first use inside the
// system's temporary folder, readable only by its owner (0700), removed with
// everything in it when the program ends.

#include <QString>

namespace Plataforma {

// Empty when the folder cannot be made.
QString CarpetaTemporalPrivada();

} // namespace Plataforma
