#pragma once
// The way to end the program at once.

namespace Programa {

// Ends the program at once, no further window events, nothing saved, through
// the one replaceable ending (frmCerrarModulo::FinPrograma). Callers return
// right after it, since a test's replacement does come back.
void Terminar();

}
