#include "clsButaca.h"

#include <QRegularExpression>

bool clsButaca::EsNumeroDeButaca(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    return numero.match(texto.trimmed()).hasMatch();
}
