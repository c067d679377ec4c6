#pragma once
// The module MISCPROC: the value that the company checks share.

#include <QString>

namespace MISCPROC {
// The company combo's full text last accepted by ValidarEmpresa.
extern QString EmpresaSeleccionada;
}
