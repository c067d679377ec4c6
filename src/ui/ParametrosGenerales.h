#pragma once
// The general traffic parameters of a company, by category and name, as the
// server keeps them (ObtenerParametroGeneralTrafico).

#include <QString>

namespace ParametrosGenerales {

// No row gives false; a check parameter (IntEsCheck "1") is on when ValorInt
// is "1", any other when ValorInt is a number other than 0.
bool ParametroGeneralBooleano(const QString& empresa, const QString& categoria, const QString& parametro);

} // namespace ParametrosGenerales
