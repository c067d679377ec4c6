#pragma once
// Letter case as the Windows ANSI code page (Windows-1252) knows it: ñ gives Ñ
// and á gives Á, while a letter whose capital is outside the code page (µ, ß)
// stays as it is.

#include <QChar>
#include <QString>

namespace Plataforma {
QChar MayusculaAnsi(QChar c);
QString MayusculasAnsi(const QString& texto);
}
