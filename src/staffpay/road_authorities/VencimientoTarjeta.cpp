/*
 * Turns a card's expiry text into a checked date and writes dates back in the two text forms the
 * callers need, keeping no state.
 */
#include "VencimientoTarjeta.h"

#include <QRegularExpression>

namespace VencimientoTarjeta {

std::optional<QDate> Leer(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int anio = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        anio += 2000;
    // QDate takes year, month, day, so "05/03/27" becomes 2027, 3, 5; "31/02/27" fits the pattern
    // but is refused as invalid.
    const QDate fecha(anio, m.captured(2).toInt(), m.captured(1).toInt());
    if (!fecha.isValid() || fecha < QDate(1990, 1, 1) || fecha > QDate(2100, 12, 31))
        return std::nullopt;
    return fecha;
}

QString Corto(const QDate& fecha) { return fecha.toString(QStringLiteral("dd/MM/yy")); }

QString AEnviar(const QDate& fecha) { return fecha.toString(QStringLiteral("MM/dd/yyyy")); }

} // namespace VencimientoTarjeta
