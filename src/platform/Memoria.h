#pragma once
// How the program's heap hands freed memory back to the system. A board's
// search allocates and frees tens of megabytes at a time (the server's rows,
// the buffer, the grid's table); pages given back and asked for again cost
// the system more than the load itself, so the heap keeps what was freed for
// the next load, up to a bound. Called once, at the start of the program.
// (Its body is the system's: src/platform/SistemaOperativo.cpp.)

#include <QtGlobal>

namespace Plataforma {

void ConservarMemoriaLiberada();
// Bytes the heap has handed out and not had back; -1 where the C library does not tell.
qint64 MemoriaDelHeapEnUso();

} // namespace Plataforma
