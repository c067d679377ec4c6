/*
 * Tells seats from other cells: a text that reads as a number is a seat.
 */
#include "clsButaca.h"

#include <QRegularExpression>
#include <algorithm>

bool clsButaca::EsNumeroDeButaca(const QString& texto)
{
    // Digits alone, as nearly every seat reads, without the expression.
    const QStringView leido = QStringView(texto).trimmed();
    // all_of holds for an empty range, so blank text is refused first.
    if (leido.isEmpty())
        return false;
    if (std::all_of(leido.begin(), leido.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true;
    // "12." and ".5" pass here; "12A" fails.
    static const QRegularExpression numero(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    return numero.match(texto.trimmed()).hasMatch();
}
