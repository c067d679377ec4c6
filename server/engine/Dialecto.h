#pragma once
// Where SQLite would answer otherwise than the production server, the
// functions every connection has in place of SQLite's own, so the scripts
// answer as production does.

struct sqlite3;

namespace Servidor {

// printf/format: a NULL argument gives NULL, as a NULL converted to text
// and joined to another text is NULL in production (SQLite writes "0" or "").
// SQLITE_OK or SQLite's error.
int RegistrarDialecto(sqlite3* db);

} // namespace Servidor
