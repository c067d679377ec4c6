#pragma once
// The program's folder (where the files beside the program live) and the one
// way to end the program at once. Tests point the folder elsewhere and replace
// the ending with a recorder.

#include <QString>
#include <functional>

namespace Programa {

QString Carpeta();
void SetCarpeta(const QString& carpeta);

// Ends the program at once: no further window events, nothing saved.
// Callers return right after it, since a test's replacement does come back.
void Terminar(int codigo = 0);
using Fin = std::function<void(int)>;
void SetFin(Fin fin);

}
