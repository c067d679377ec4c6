#pragma once
// What the embedded server asks of the operating system where Qt has no
// portable form; the only file of the engine that knows the system. The
// Windows build replaces the bodies: LockFileEx for RetenerArchivo,
// OpenProcess with GetProcessTimes for the process checks.

#include <QByteArray>

class QFile;

namespace Servidor {

// A shared or exclusive hold on an open file, without waiting: true when
// taken. Gone when the file closes or its program ends.
bool RetenerArchivo(QFile& archivo, bool exclusivo);

// When a process started, as the system counts it; empty where the system
// does not tell.
QByteArray InicioDeProceso(qint64 pid);

// Whether the process that started at `inicio` (empty: unknown) still runs;
// true where the system cannot tell.
bool ProcesoVivo(qint64 pid, const QByteArray& inicio);

} // namespace Servidor
