#pragma once
// The general traffic parameters of a company, by category and name, as the
// server keeps them (ObtenerParametroGeneralTrafico): one call per question,
// nothing kept.

#include <QDateTime>
#include <QString>

namespace ParametrosGenerales {

// No row gives false; a check parameter (IntEsCheck exactly "1") is on when
// ValorInt is exactly "1", any other when ValorInt is a number other than 0
// (or the word "True").
bool ParametroGeneralBooleano(const QString& empresa, const QString& categoria, const QString& parametro);

// The parameter's date; the empty date (30/12/1899 00:00) when there is no
// row or the value is not a date.
QDateTime ParametroGeneralFecha(const QString& empresa, const QString& categoria, const QString& parametro);

// The empty date of the readers.
QDateTime FechaVacia();

} // namespace ParametrosGenerales
