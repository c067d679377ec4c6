#pragma once
// Opening a SQLite connection of the server: pragmas, the SQL functions every
// connection has (fecha, getdate, codigo, and those of Dialecto.h), and SQLite
// errors as driver diagnostics.

#include <QDateTime>
#include <QString>
#include <optional>

#include "Resultados.h"

struct sqlite3;

namespace Servidor {

// Where the SQL functions of a connection leave the diagnostic of the error
// they raise, so that it reaches the client as such.
struct ErrorPendiente {
    std::optional<Diagnostico> diagnostico;
};

// The date and time getdate() answers throughout one text, read from the
// clock at its first use; the session clears it as each text starts.
struct AhoraTexto {
    QByteArray iso;  // 'YYYY-MM-DD HH:MM:SS'; empty until read
};

// The server's clock, what getdate() answers: the day the demo is made for.
QDateTime Ahora();
QByteArray AhoraIso();  // 'YYYY-MM-DD HH:MM:SS'

// SQLite set up for the server, before its first use in the process: no
// memory statistics, which take a global lock on every allocation. Once
// SQLite runs, it does nothing.
void ConfigurarSqlite();

// Opens (or, with `crear`, creates) a database file. Null and *error on
// failure. Without `ahora`, getdate() reads the clock at every use.
sqlite3* AbrirConexion(const QString& archivo, bool crear, ErrorPendiente* pendiente, QString* error,
                       AhoraTexto* ahora = nullptr);

// The diagnostic of a failed SQLite call: what a SQL function left pending,
// else the SQLite error mapped onto SQL Server's numbers.
Diagnostico DiagnosticoSqlite(sqlite3* db, int rc, ErrorPendiente* pendiente);

} // namespace Servidor
