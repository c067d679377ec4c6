#pragma once
// The program's folder (where the files beside the program live) and the way
// to end the program at once.

#include <QString>

namespace Programa {

QString Carpeta();
void SetCarpeta(const QString& carpeta);

// Ends the program at once, no further window events, nothing saved, through
// the one replaceable ending (frmCerrarModulo::FinPrograma). Callers return
// right after it, since a test's replacement does come back.
void Terminar();

}
