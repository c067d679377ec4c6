#pragma once
// The disconnect called at exit.

namespace NEEDED {
// Closes the database connection of the one application object.
void Desconectar();
}
