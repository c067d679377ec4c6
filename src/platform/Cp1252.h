#pragma once
// Windows-1252, the code page of every text the program exchanges with the
// driver and with its files. Characters outside it become "?".

#include <QByteArray>
#include <QString>

namespace Plataforma {

QByteArray ACp1252(const QString& texto);
QString DeCp1252(const QByteArray& bytes);
QString DeCp1252(const char* bytes, qsizetype largo);

} // namespace Plataforma
