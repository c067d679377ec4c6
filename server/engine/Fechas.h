#pragma once
// Dates as the server stores them (ISO text 'YYYY-MM-DD HH:MM:SS') and as the
// client writes them in calls ('mm/dd/yyyy', 'mm/dd/yyyy hh:nn[:ss]').

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace Servidor {

struct FechaHora {
    int anio = 1900, mes = 1, dia = 1;
    int hora = 0, minuto = 0, segundo = 0;
    int milisegundo = 0;
};

// 'YYYY-MM-DD', 'YYYY-MM-DD HH:MM[:SS[.fff]]' (or with 'T'), or a time alone
// 'HH:MM[:SS[.fff]]' (on 1900-01-01).
std::optional<FechaHora> LeerIso(QByteArrayView texto);
// A client date argument: 'mm/dd/yyyy', 'mm/dd/yyyy hh:nn[:ss]', or ISO.
std::optional<FechaHora> LeerFechaCliente(QByteArrayView texto);
// 'YYYY-MM-DD HH:MM:SS'
QByteArray EscribirIso(const FechaHora& f);

} // namespace Servidor
