#include "NEEDED1.h"

namespace NEEDED1 {
ClsAplicacion* Aplicacion = nullptr;
}
