#pragma once
// The program's one clock: the workstation's clock moved by the offset to the
// server's date and time, set at login. Every "today" and "now" of the
// program comes from here; the workstation's own clock is never changed.

#include <QDate>
#include <QDateTime>

namespace RelojSistema {

QDateTime Ahora();
QDate Hoy();

// From now on Ahora() follows the server's clock, read as servidor.
void AjustarA(const QDateTime& servidor);
// Milliseconds the program's clock runs ahead of the workstation's.
qint64 Desfase();
void Restablecer();

} // namespace RelojSistema
