#pragma once
// How the program's heap hands freed memory back to the system. A board's
// search allocates and frees tens of megabytes at a time (the server's rows,
// the buffer, the grid's table); pages given back and asked for again cost
// the system more than the load itself, so the heap keeps what was freed for
// the next load, up to a bound. Called once, at the start of the program.

namespace Plataforma {

void ConservarMemoriaLiberada();

} // namespace Plataforma
