#pragma once
// Departures as the server and the link editor write them: day first
// ('dd/mm/yyyy hh:nn', seconds optional) or ISO; mesPrimero tries the
// client's month-first form first.

#include <QDateTime>
#include <QString>

namespace FechasVinculo {

inline QDateTime Leer(const QString& texto, bool mesPrimero = false)
{
    const QString t = texto.trimmed();
    static const char* const kDiaPrimero[] = {"dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy H:mm:ss",
                                              "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                              "dd/MM/yyyy", "yyyy-MM-dd"};
    if (mesPrimero)
        for (const char* formato : {"MM/dd/yyyy HH:mm", "MM/dd/yyyy HH:mm:ss", "M/d/yyyy H:mm"}) {
            const QDateTime valor = QDateTime::fromString(t, QLatin1String(formato));
            if (valor.isValid())
                return valor;
        }
    for (const char* formato : kDiaPrimero) {
        const QDateTime valor = QDateTime::fromString(t, QLatin1String(formato));
        if (valor.isValid())
            return valor;
    }
    return {};
}

// 'dd/mm/yyyy hh:nn', the form the dialogs show and the journey check takes.
inline QString DiaPrimero(const QDateTime& valor) { return valor.toString(QStringLiteral("dd/MM/yyyy HH:mm")); }

} // namespace FechasVinculo
