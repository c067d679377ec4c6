#pragma once
// A result set as the rows of a data grid (GrillaDatos): the call runs
// through the application object and its first result set, names and
// values as the buffer would hold them, becomes one TablaTexto as it is
// read; the buffer keeps no row.

#include <QString>
#include <optional>

#include "platform/GrillaDatosModelos.h"

class ClsAplicacion;
class Sentencia;

namespace GrillaDatosConsulta {

// The rows of the call; nothing when the call failed (the application
// object has shown why). A call without rows gives its columns and no rows.
std::optional<TablaTexto> Consultar(ClsAplicacion& app, const Sentencia& sql);

} // namespace GrillaDatosConsulta
