#pragma once
// The expiry of a road-authority card as the card grid shows it
// ("dd/mm/yy", or typed "dd/mm/yyyy") and as it is sent ("mm/dd/yyyy").
// A two-digit year is always of this century (20yy): cards expire from
// 1990 to 2100, and an expiry past today is the only one that can be typed,
// so "55" is 2055, never 1955.

#include <QDate>
#include <QString>
#include <optional>

namespace VencimientoTarjeta {

// The date of a cell's text; none when it is no date of 1990 to 2100.
std::optional<QDate> Leer(const QString& texto);
// "dd/mm/yy", the grid's form.
QString Corto(const QDate& fecha);
// "mm/dd/yyyy", the form sent: four digits, no century to guess.
QString AEnviar(const QDate& fecha);

} // namespace VencimientoTarjeta
