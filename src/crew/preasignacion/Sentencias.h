#pragma once
// What the booking windows hand the application object's readers in place of
// a new statement: the result set still pending on the last one.

#include "app/Llamada.h"

namespace Preasignacion {

inline Sentencia ResultadoPendiente() { return Sentencia::Pendiente(); }

} // namespace Preasignacion
