#include "Programa.h"

#include "app/frmCerrarModulo.h"

namespace Programa {

void Terminar() { frmCerrarModulo::FinPrograma(); }

}
