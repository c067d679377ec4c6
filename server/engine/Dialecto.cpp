#include "Dialecto.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace Servidor {

namespace {

// The argument a conversion consumes; past the last one, none (0 or "", as SQLite).
struct Argumentos {
    sqlite3_value** valores;
    int cantidad;
    int siguiente = 1;
    bool nulo = false;  // a consumed argument was NULL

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
    unsigned c = u[0] & (0x3F >> (bytes - 1));
    for (int i = 1; i < bytes && (u[i] & 0xC0) == 0x80; ++i)
        c = (c << 6) | (u[i] & 0x3F);
    return c;
}

// A conversion's "%" directive, rebuilt on the stack (a long one on the heap),
// and what the common ones need to be written without SQLite's parsing.
class Especificacion {
public:
    Especificacion() { m_texto.append('%'); }
    void Bandera(char c)
    {
        m_texto.append(c);
        m_cero = m_cero || c == '0';
        m_otras = m_otras || c != '0';
    }
    void Ancho(char cifra)
    {
        m_texto.append(cifra);
        m_ancho = std::min<sqlite3_int64>(m_ancho * 10 + (cifra - '0'), kAnchoSimple + 1);
    }
    void Ancho(sqlite3_int64 ancho)   // read by a "*"
    {
        if (ancho < 0)
            Bandera('-');
        Numero(ancho < 0 ? -ancho : ancho);
        m_ancho = std::min<sqlite3_int64>(ancho < 0 ? kAnchoSimple + 1 : ancho, kAnchoSimple + 1);
    }
    void Punto()
    {
        m_texto.append('.');
        m_precision = true;
    }
    void Precision(char cifra) { m_texto.append(cifra); }
    void Precision(sqlite3_int64 precision) { Numero(precision < 0 ? -precision : precision); }
    void Cerrar() { m_largo = m_texto.size(); }
    // The directive ended by its conversion (and "ll" before it for an integer).
    const char* Con(const char* conversion)
    {
        m_texto.resize(m_largo);
        m_texto.append(conversion, qsizetype(std::strlen(conversion)) + 1);
        return m_texto.constData();
    }
    // Only "0" among the flags, a short width, no precision: an integer
    // written here as SQLite writes it.
    bool EnteroSimple() const { return !m_otras && !m_precision && m_ancho <= kAnchoSimple; }
    // No flag, width or precision: a text as it is.
    bool TextoSimple() const { return m_largo == 1; }
    bool Ceros() const { return m_cero; }
    int AnchoSimple() const { return int(m_ancho); }

private:
    static constexpr sqlite3_int64 kAnchoSimple = 64;
    void Numero(sqlite3_int64 numero)
    {
        char cifras[24];
        const auto fin = std::to_chars(cifras, cifras + sizeof cifras, numero).ptr;
        m_texto.append(cifras, fin - cifras);
    }
    QVarLengthArray<char, 64> m_texto;
    qsizetype m_largo = 0;
    sqlite3_int64 m_ancho = 0;
    bool m_cero = false, m_otras = false, m_precision = false;
};

bool EsBandera(char c)
{
    switch (c) {
    case '-': case '+': case ' ': case '#': case '!': case '0': case ',':
        return true;
    default:
        return false;
    }
}

// The text printf writes: on the stack while short; what SQLite's own
// formatting writes goes through one string of its, copied in.
class Salida {
public:
    explicit Salida(sqlite3* db) : m_db(db) {}
    ~Salida()
    {
        if (m_sqlite)
            sqlite3_free(sqlite3_str_finish(m_sqlite));
    }
    Salida(const Salida&) = delete;
    Salida& operator=(const Salida&) = delete;

    void Agregar(const char* datos, qsizetype largo) { m_texto.append(datos, largo); }
    void Agregar(char c, qsizetype veces)
    {
        for (qsizetype i = 0; i < veces; ++i)
            m_texto.append(c);
    }
    // An integer with the width and the zeros of its directive: spaces before
    // the sign, zeros after it, as SQLite pads.
    void Entero(sqlite3_int64 v, const Especificacion& spec)
    {
        char cifras[24];
        const std::uint64_t magnitud = v < 0 ? 0 - std::uint64_t(v) : std::uint64_t(v);
        const qsizetype largo = std::to_chars(cifras, cifras + sizeof cifras, magnitud).ptr - cifras;
        const qsizetype relleno = std::max<qsizetype>(0, spec.AnchoSimple() - largo - (v < 0 ? 1 : 0));
        if (!spec.Ceros())
            Agregar(' ', relleno);
        if (v < 0)
            m_texto.append('-');
        if (spec.Ceros())
            Agregar('0', relleno);
        Agregar(cifras, largo);
    }
    template <typename... Valores> void Sqlite(const char* spec, Valores... valores)
    {
        if (!m_sqlite)
            m_sqlite = sqlite3_str_new(m_db);
        sqlite3_str_reset(m_sqlite);
        sqlite3_str_appendf(m_sqlite, spec, valores...);
        if (sqlite3_str_errcode(m_sqlite) != SQLITE_OK)
            m_error = sqlite3_str_errcode(m_sqlite);
        else if (const char* texto = sqlite3_str_value(m_sqlite))
            Agregar(texto, sqlite3_str_length(m_sqlite));
    }
    int Error() const { return m_error; }
    const char* Datos() const { return m_texto.constData(); }
    int Largo() const { return int(std::min<qsizetype>(m_texto.size(), std::numeric_limits<int>::max())); }

private:
    sqlite3* m_db;
    sqlite3_str* m_sqlite = nullptr;
    int m_error = SQLITE_OK;
    QVarLengthArray<char, 256> m_texto;
};

// printf(formato, ...) and format(): SQLite's conversions, written as SQLite
// writes them, but a NULL argument makes the whole text NULL.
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
    Salida s(sqlite3_context_db_handle(ctx));
    while (*p && !args.nulo && s.Error() == SQLITE_OK) {
        const char* marca = std::strchr(p, '%');
        if (!marca) {
            s.Agregar(p, qsizetype(std::strlen(p)));
            break;
        }
        s.Agregar(p, marca - p);
        p = marca + 1;
        if (!*p) {
            s.Agregar("%", 1);
            break;
        }
        // "%" flags width [.precision] [l|ll] conversion, rebuilt with the
        // numbers a "*" reads from the arguments.
        Especificacion spec;
        while (EsBandera(*p))
            spec.Bandera(*p++);
        if (*p == '*') {
            ++p;
            spec.Ancho(args.Entero());
        } else {
            while (*p >= '0' && *p <= '9')
                spec.Ancho(*p++);
        }
        if (*p == '.') {
            ++p;
            spec.Punto();
            if (*p == '*') {
                ++p;
                spec.Precision(args.Entero());
            } else {
                while (*p >= '0' && *p <= '9')
                    spec.Precision(*p++);
            }
        }
        spec.Cerrar();
        while (*p == 'l')
            ++p;
        const char conversion[] = {*p, 0};
        const char entero[] = {'l', 'l', *p, 0};
        switch (*p) {
        case 'd': case 'i':
            if (spec.EnteroSimple()) {
                s.Entero(args.Entero(), spec);
                break;
            }
            [[fallthrough]];
        case 'u': case 'x': case 'X': case 'o': case 'p': {
            const sqlite3_int64 v = args.Entero();
            s.Sqlite(spec.Con(entero), v);
            break;
        }
        case 'f': case 'e': case 'E': case 'g': case 'G': {
            const double v = args.Real();
            s.Sqlite(spec.Con(conversion), v);
            break;
        }
        case 's': case 'z':
            if (spec.TextoSimple()) {
                const char* v = args.Texto();
                s.Agregar(v, qsizetype(std::strlen(v)));
                break;
            }
            [[fallthrough]];
        case 'q': case 'Q': case 'w': {
            const char* v = args.Texto();
            s.Sqlite(spec.Con(*p == 'z' ? "s" : conversion), v);
            break;
        }
        case 'c': {
            const unsigned v = PrimerCaracter(args.Texto());
            if (v)
                s.Sqlite(spec.Con(conversion), v);
            break;
        }
        case '%':
            s.Sqlite(spec.Con(conversion));
            break;
        case 'n':  // nothing to write
            break;
        default:  // an unknown conversion ends the text, as in SQLite
            p = "";
            continue;
        }
        ++p;
    }
    if (s.Error() != SQLITE_OK)
        sqlite3_result_error_code(ctx, s.Error());
    else if (args.nulo)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, s.Datos(), s.Largo(), SQLITE_TRANSIENT);
}

} // namespace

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
