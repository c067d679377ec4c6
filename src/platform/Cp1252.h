#pragma once
// Windows-1252, the code page of every text the program exchanges with the
// driver and with its files. Characters outside it become "?"; a call that
// would carry one to the database is refused before it is sent (Llamada).

#include <QByteArray>
#include <QString>

namespace Plataforma {

QByteArray ACp1252(const QString& texto);
// The first character of the text that Windows-1252 cannot hold (both halves
// of a surrogate pair: one emoji), or empty when it holds them all.
QString PrimerCaracterFueraDeCp1252(QStringView texto);
QString DeCp1252(const QByteArray& bytes);
QString DeCp1252(const char* bytes, qsizetype largo);
// The characters of the bytes written over destino, whose storage is reused.
void DeCp1252(const char* bytes, qsizetype largo, QString& destino);

} // namespace Plataforma
