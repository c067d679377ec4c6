#pragma once
// The parser of what the client sends: ODBC call escapes ("{Call P (a, b)}",
// "{?=Call P}"), several of them in one text, "EXEC P a, b", a bare "P a, b"
// and "Select" of literals. Literals are quoted texts (inner quotes doubled),
// numbers and NULL; they become values to bind, never SQL text.

#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "Resultados.h"
#include "Valor.h"

namespace Servidor {

struct Llamada {
    QString procedimiento;                      // without the "dbo." prefix
    std::vector<std::optional<Valor>> argumentos; // nullopt: omitted
    int marcador = 0;  // number of the "?=" parameter marker; 0 without it
};

struct SeleccionLiterales {
    std::vector<Valor> valores;
    std::vector<QString> nombres;  // empty for an unaliased literal
};

using Orden = std::variant<Llamada, SeleccionLiterales>;

struct Analisis {
    std::vector<Orden> ordenes;
    std::optional<Diagnostico> error;  // a syntax error: nothing runs
};

Analisis AnalizarTexto(const QString& texto);

// A procedure header: "Name(@A, @B = default, ...)" (the text after "-- " in a
// script's first line, or what a C++ procedure is registered with).
struct Parametro {
    QByteArray nombre;  // "@A" as written
    Valor defecto;
    bool conDefecto = false;  // a call may leave it out
};
struct Cabecera {
    QString nombre;
    std::vector<Parametro> parametros;
};
// nullopt and *error set when the header is malformed.
std::optional<Cabecera> AnalizarCabecera(const QString& texto, QString* error);

// The standard syntax-error diagnostic (SQLSTATE 42000, native 102).
Diagnostico ErrorDeSintaxis(const QString& cerca);

} // namespace Servidor
