// Dates as the production server compares them: as dates, whatever text
// form each side is written in ('2024-03-25' is '2024-03-25 00:00:00').
#include "Dialecto.h"

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

#include "Fechas.h"

namespace Servidor {

namespace {

// 'YYYY-MM-DD HH:MM:SS.fff' of a date written in any form the server reads;
// a text that is no date stays as it is.
QByteArrayView Canonica(const char* texto, int largo, char (&destino)[32])
{
    const QByteArrayView valor(texto, largo);
    const auto f = LeerFechaCliente(valor);
    if (!f)
        return valor;
    const int n = std::snprintf(destino, sizeof destino, "%04d-%02d-%02d %02d:%02d:%02d.%03d", f->anio, f->mes, f->dia,
                                f->hora, f->minuto, f->segundo, f->milisegundo);
    return QByteArrayView(destino, n);
}

int CompararFechas(void*, int n1, const void* d1, int n2, const void* d2)
{
    const auto* a = static_cast<const char*>(d1);
    const auto* b = static_cast<const char*>(d2);
    // The common case: both in the stored form.
    const auto almacenada = [](const char* t, int n) { return n == 19 && t[4] == '-' && t[7] == '-' && t[10] == ' '; };
    if (almacenada(a, n1) && almacenada(b, n2))
        return std::memcmp(a, b, 19);
    char ca[32], cb[32];
    const QByteArrayView x = Canonica(a, n1, ca), y = Canonica(b, n2, cb);
    const int c = std::memcmp(x.data(), y.data(), size_t(std::min(x.size(), y.size())));
    return c != 0 ? c : x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

} // namespace

int RegistrarFechas(sqlite3* db)
{
    return sqlite3_create_collation(db, kColacionFechas, SQLITE_UTF8, nullptr, CompararFechas);
}

} // namespace Servidor
