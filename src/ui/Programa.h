#pragma once
// The program's own start and end.

namespace Programa {

// Gives the application object the interface's parts it calls: the standard
// set-up of typed fields and the connection-failure window.
void PrepararAplicacion();

// Ends the program at once, no further window events, nothing saved, through
// the one replaceable ending (frmCerrarModulo::FinPrograma). Callers return
// right after it, since a test's replacement does come back.
void Terminar();

}
