/*
 * Gives a connection its own printf() and format(), then runs the registrations of texts, dates
 * and decimals. A call walks the format text from start to end: literal stretches are copied, and
 * each conversion is rebuilt as a small format of its own and handed to SQLite with its value. The
 * values come from a cursor over the SQL arguments that also remembers whether one it took was
 * NULL; that flag ends the walk and turns the result into NULL.
 */
#include "Dialecto.h"

#include <QByteArray>
#include <cstring>
#include <sqlite3.h>

namespace Servidor {

namespace {

// The argument a conversion consumes; past the last one, none (0 or "", as SQLite).
struct Argumentos {
    sqlite3_value** valores;
    int cantidad;
    // Starts at 1 because argument 0 is the format text itself.
    int siguiente = 1;
    bool nulo = false;  // a consumed argument was NULL

    // Only arguments a conversion really takes can set nulo: printf('%d', 1, NULL) still gives
    // '1', while printf('%d') runs out of arguments and gives '0'.
    sqlite3_value* Tomar()
    {
        sqlite3_value* v = siguiente < cantidad ? valores[siguiente++] : nullptr;
        nulo = nulo || (v && sqlite3_value_type(v) == SQLITE_NULL);
        return v;
    }
    sqlite3_int64 Entero() { sqlite3_value* v = Tomar(); return v ? sqlite3_value_int64(v) : 0; }
    double Real() { sqlite3_value* v = Tomar(); return v ? sqlite3_value_double(v) : 0.0; }
    const char* Texto()
    {
        sqlite3_value* v = Tomar();
        const auto* t = v ? reinterpret_cast<const char*>(sqlite3_value_text(v)) : nullptr;
        return t ? t : "";
    }
};

// The code point of the first character of a UTF-8 text (0 when empty).
unsigned PrimerCaracter(const char* t)
{
    const auto* u = reinterpret_cast<const unsigned char*>(t);
    if (u[0] < 0x80)
        return u[0];
    const int bytes = u[0] >= 0xF0 ? 4 : u[0] >= 0xE0 ? 3 : 2;
    // The lead byte keeps 5, 4 or 3 bits of the code point for 2, 3 or 4 bytes: "ñ" is C3 B1, so 3
    // and then (3 << 6) | 0x31 = 0xF1.
    unsigned c = u[0] & (0x3F >> (bytes - 1));
    for (int i = 1; i < bytes && (u[i] & 0xC0) == 0x80; ++i)
        c = (c << 6) | (u[i] & 0x3F);
    return c;
}

// printf(formato, ...) and format(): SQLite's conversions, each written by
// SQLite's own formatting, but a NULL argument makes the whole text NULL.
void FuncionPrintf(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!p) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    Argumentos args{argv, argc};
    sqlite3_str* s = sqlite3_str_new(sqlite3_context_db_handle(ctx));
    while (*p && !args.nulo) {
        const char* marca = std::strchr(p, '%');
        if (!marca) {
            sqlite3_str_appendall(s, p);
            break;
        }
        sqlite3_str_append(s, p, int(marca - p));
        p = marca + 1;
        if (!*p) {
            sqlite3_str_append(s, "%", 1);
            break;
        }
        // "%" flags width [.precision] [l|ll] conversion, rebuilt with the
        // numbers a "*" reads from the arguments.
        QByteArray spec("%");
        // *p is tested first because strchr also finds the terminating zero, and the loop would
        // run past the end of the text.
        while (*p && std::strchr("-+ #!0,", *p))
            spec += *p++;
        if (*p == '*') {
            ++p;
            // A negative width from a "*" means left-justified, so -5 adds "-5" to the spec.
            const sqlite3_int64 ancho = args.Entero();
            if (ancho < 0)
                spec += '-';
            spec += QByteArray::number(ancho < 0 ? -ancho : ancho);
        } else {
            while (*p >= '0' && *p <= '9')
                spec += *p++;
        }
        if (*p == '.') {
            spec += *p++;
            if (*p == '*') {
                ++p;
                const sqlite3_int64 precision = args.Entero();
                spec += QByteArray::number(precision < 0 ? -precision : precision);
            } else {
                while (*p >= '0' && *p <= '9')
                    spec += *p++;
            }
        }
        while (*p == 'l')
            ++p;
        const char conversion = *p;
        if (!conversion || !std::strchr("diuxXopfeEgGszqQwc%n", conversion))
            break;  // an unknown conversion ends the text, as in SQLite
        ++p;
        switch (conversion) {
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'p': {
            const sqlite3_int64 v = args.Entero();
            // The value passed is 64 bits wide, so "ll" goes in whatever length the format gave:
            // "%5d" is written as "%5lld".
            sqlite3_str_appendf(s, (spec + "ll" + conversion).constData(), v);
            break;
        }
        case 'f': case 'e': case 'E': case 'g': case 'G': {
            const double v = args.Real();
            sqlite3_str_appendf(s, (spec + conversion).constData(), v);
            break;
        }
        case 's': case 'z': case 'q': case 'Q': case 'w': {
            const char* v = args.Texto();
            // %z would make SQLite free the text after writing it, but that memory belongs to the
            // argument's value, so it is written as %s.
            sqlite3_str_appendf(s, (spec + (conversion == 'z' ? 's' : conversion)).constData(), v);
            break;
        }
        case 'c': {
            const unsigned v = PrimerCaracter(args.Texto());
            if (v)
                sqlite3_str_appendf(s, (spec + conversion).constData(), v);
            break;
        }
        case '%':
            sqlite3_str_appendf(s, (spec + conversion).constData());
            break;
        default:  // 'n': nothing to write
            break;
        }
    }
    // Read before sqlite3_str_finish, which destroys the builder.
    const int error = sqlite3_str_errcode(s);
    char* texto = sqlite3_str_finish(s);
    if (error != SQLITE_OK) {
        sqlite3_free(texto);
        sqlite3_result_error_code(ctx, error);
    } else if (args.nulo) {
        sqlite3_free(texto);
        sqlite3_result_null(ctx);
    } else if (!texto) {
        // sqlite3_str_finish also gives null for a text of no characters, which must be answered
        // as '' and not as NULL.
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    } else {
        sqlite3_result_text(ctx, texto, -1, sqlite3_free);
    }
}

} // namespace

// Stops at the first registration that fails and returns its code, so after an error the
// connection may have only some of the functions.
int RegistrarDialecto(sqlite3* db)
{
    int rc = SQLITE_OK;
    for (const char* nombre : {"printf", "format"})
        if (rc == SQLITE_OK)
            rc = sqlite3_create_function(db, nombre, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, FuncionPrintf,
                                         nullptr, nullptr);
    for (int (*registrar)(sqlite3*) : {RegistrarTextos, RegistrarFechas, RegistrarDecimales})
        if (rc == SQLITE_OK)
            rc = registrar(db);
    return rc;
}

} // namespace Servidor
