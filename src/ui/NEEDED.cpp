/*
 * Disconnects only when the application object exists; a null pointer does nothing.
 */
#include "NEEDED.h"

#include "app/ClsAplicacion.h"
#include "NEEDED1.h"

namespace NEEDED {
void Desconectar()
{
    if (NEEDED1::Aplicacion)
        NEEDED1::Aplicacion->Disconnect();
}
}
