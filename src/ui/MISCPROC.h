#pragma once
// The module MISCPROC: values that the company checks and scratch statements share.

#include <QString>

namespace MISCPROC {
// The company combo's full text last accepted by ValidarEmpresa.
extern QString EmpresaSeleccionada;
// Scratch statement text.
extern QString SqlTexto;
}
