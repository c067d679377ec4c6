#pragma once
// Reading a call's first row through the ODBC seam itself, for the few
// callers that need a binary column as bytes (the query buffer holds text).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "Llamada.h"
#include "db/Odbc.h"

namespace LecturaBinaria {

struct FilaLeida {
    QHash<QString, QString> textos; // every column but the binary one, by upper-cased name
    QByteArray bytes;               // the binary column (empty when NULL)
};

struct Lectura {
    bool fallo = false;
    QString error;                 // the driver's message when it failed
    std::optional<FilaLeida> fila; // none when the result set has no rows
};

// Runs the text on the statement and reads its first row, the named column as
// bytes and the others as text; the call is read to its end (an error there
// fails the read) and the statement closed.
Lectura PrimeraFila(Db::Odbc& odbc, Db::Handle hstmt, const Sentencia& sql, const QString& columnaBinaria);

struct LecturaFilas {
    bool fallo = false;
    QString error;
    QList<FilaLeida> filas;
};

// The same for every row of the first result set.
LecturaFilas TodasLasFilas(Db::Odbc& odbc, Db::Handle hstmt, const Sentencia& sql, const QString& columnaBinaria);

// The text of the first pending driver message of the handles given.
QString PrimerMensaje(Db::Odbc& odbc, Db::Handle henv, Db::Handle hdbc, Db::Handle hstmt);

} // namespace LecturaBinaria
