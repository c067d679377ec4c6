#pragma once
// Where SQLite would answer otherwise than the production server, the
// functions and collations every connection has in place of SQLite's own,
// so the scripts answer as production does (server/README.md, "Differences
// from the production server").

#include <QByteArray>

struct sqlite3;

namespace Servidor {

// The collation of text columns: case never counts, accents do, plain
// letters first ("Díaz" next to "Diaz"), "ñ" a letter between "n" and "o",
// trailing blanks do not count.
inline constexpr const char* kColacion = "ES_CI_AS";
// The collation of date columns: dates compared as dates, whatever text form
// each side is written in ('2024-03-25' is '2024-03-25 00:00:00').
inline constexpr const char* kColacionFechas = "FECHA";
// Significant digits of an amount the server holds exactly.
inline constexpr int kCifrasExactas = 15;

// Registers them all on a connection: SQLITE_OK or SQLite's error.
//   printf/format   a NULL argument gives NULL (Dialecto.cpp)
//   upper/lower     over the Windows-1252 letters; LIKE without regard to
//                   case; the collation kColacion (DialectoTextos.cpp)
//   kColacionFechas (DialectoFechas.cpp)
//   sum/total/avg   exact over the decimals the values stand for; dinero(),
//                   an amount the client sends (DialectoDecimales.cpp)
int RegistrarDialecto(sqlite3* db);
int RegistrarTextos(sqlite3* db);
int RegistrarFechas(sqlite3* db);
int RegistrarDecimales(sqlite3* db);

// The statement with every text column of a CREATE TABLE or ALTER TABLE ADD
// declared with kColacion and every date column with kColacionFechas,
// unless it names a collation of its own. Other statements come back as
// they are.
QByteArray DeclararColaciones(const QByteArray& sql);

// x as the decimal it stands for (the shortest text that reads back as x),
// rounded half away from zero to `decimales` decimals: "1234.5000".
QByteArray DecimalRedondeado(double x, int decimales);

} // namespace Servidor
