// Texts as the production database's Spanish case-insensitive, accent-
// sensitive collation treats them: upper/lower over Windows-1252, LIKE
// without regard to case, and the collation ES_CI_AS that the text columns
// are declared with (plain letters first, accents next, case never; trailing
// blanks do not count).
#include "Dialecto.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cctype>
#include <sqlite3.h>
#include <vector>

namespace Servidor {

namespace {

// Upper and lower case of the Windows-1252 letters; every other character
// (ß, µ and those outside the code page) stays as it is.
char32_t Mayuscula(char32_t c)
{
    // In this range a small letter lies 0x20 above its capital: "é" 0xE9 gives "É" 0xC9. 0xF7 is
    // the division sign, which would otherwise turn into the multiplication sign 0xD7.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    switch (c) {
    case 0x161: return 0x160;  // š
    case 0x153: return 0x152;  // œ
    case 0x17E: return 0x17D;  // ž
    case 0xFF: return 0x178;   // ÿ
    default: return c;
    }
}

// Also the folding that LIKE and the collation use, so a change here alters what matches and how
// text columns sort, not only lower().
char32_t Minuscula(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    case 0x178: return 0xFF;
    default: return c;
    }
}

// Letters come after every other character, each accented one with its
// plain letter; "ñ" is a letter of its own between "n" and "o".
constexpr char32_t kLetras = 0x110000;
// Four places per letter leave room for up to three that follow it: "n" is kLetras + 52, "ñ" is +
// 54 and "o" is + 56. kLetras is the first value past Unicode, which keeps these weights above any
// code point.
constexpr char32_t Letra(char c, int despues = 0) { return kLetras + 4 * char32_t(c - 'a') + char32_t(despues); }

// The weight that decides the order first; characters that share one differ at most in case or
// accent.
char32_t Primario(char32_t c)
{
    c = Minuscula(c);
    if (c >= U'a' && c <= U'z')
        return Letra(char(c));
    if (c < 0xC0)
        return c == 0x161 ? Letra('s') : c == 0x153 ? Letra('o', 1) : c == 0x17E ? Letra('z') : c;
    switch (c) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return Letra('a');
    case 0xE6: return Letra('a', 1);  // æ
    case 0xE7: return Letra('c');
    case 0xF0: return Letra('d', 1);  // ð
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return Letra('e');
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return Letra('i');
    case 0xF1: return Letra('n', 2);  // ñ
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: case 0xF8: return Letra('o');
    case 0xDF: return Letra('s', 1);  // ß
    case 0xFE: return Letra('t', 1);  // þ
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return Letra('u');
    case 0xFD: case 0xFF: return Letra('y');
    default: return c;
    }
}

// The next character of a UTF-8 text; advances `i`.
char32_t Siguiente(const unsigned char* t, int n, int& i)
{
    // At least one byte is taken, so the callers' loops end even on malformed text; a sequence cut
    // short gives what was read so far. The caller must make sure that i < n.
    const unsigned char b = t[i++];
    if (b < 0x80)
        return b;
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra && i < n && (t[i] & 0xC0) == 0x80; ++k)
        c = (c << 6) | (t[i++] & 0x3F);
    return c;
}

void Escribir(QByteArray& destino, char32_t c)
{
    if (c < 0x80) {
        destino += char(c);
    } else if (c < 0x800) {
        destino += char(0xC0 | (c >> 6));
        destino += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += char(0xE0 | (c >> 12));
        destino += char(0x80 | ((c >> 6) & 0x3F));
        destino += char(0x80 | (c & 0x3F));
    } else {
        destino += char(0xF0 | (c >> 18));
        destino += char(0x80 | ((c >> 12) & 0x3F));
        destino += char(0x80 | ((c >> 6) & 0x3F));
        destino += char(0x80 | (c & 0x3F));
    }
}

template <char32_t (*Cambio)(char32_t)>
void FuncionCaso(sqlite3_context* ctx, int, sqlite3_value** args)
{
    const auto* t = sqlite3_value_text(args[0]);
    if (!t) {
        if (sqlite3_value_type(args[0]) != SQLITE_NULL)
            sqlite3_result_error_nomem(ctx);
        // With no result set, SQLite answers NULL, so upper(NULL) is NULL.
        return;
    }
    // Asked after sqlite3_value_text, so that it counts the bytes of the UTF-8 form.
    const int n = sqlite3_value_bytes(args[0]);
    QByteArray r;
    r.reserve(n);
    for (int i = 0; i < n;)
        Escribir(r, Cambio(Siguiente(t, n, i)));
    // SQLite must copy the bytes, since r is gone once the function returns.
    sqlite3_result_text(ctx, r.constData(), int(r.size()), SQLITE_TRANSIENT);
}

// A LIKE pattern as its pieces: a character, "_" (any one) or "%" (any run).
constexpr char32_t kUno = 0xFFFFFFFE, kVarios = 0xFFFFFFFF;

// The escape is looked at before the wildcards, so with '\' as escape, 'a\%_' becomes "a", a
// literal "%" and kUno. An escape that ends the pattern has nothing to protect and is treated as
// any other character. No decoded character reaches the values of kUno and kVarios, so text cannot
// be mistaken for them.
QList<char32_t> Piezas(const unsigned char* p, int n, char32_t escape)
{
    QList<char32_t> piezas;
    for (int i = 0; i < n;) {
        char32_t c = Siguiente(p, n, i);
        if (c == escape && i < n)
            piezas.push_back(Minuscula(Siguiente(p, n, i)));
        else if (c == U'%')
            piezas.push_back(kVarios);
        else if (c == U'_')
            piezas.push_back(kUno);
        else
            piezas.push_back(Minuscula(c));
    }
    return piezas;
}

// Walks both lists together and, on a mismatch, goes back only to the last "%", letting it take
// one character more. With "%ab" and "aab", "b" fails against the second "a", so the run grows to
// one character and "ab" then matches. Both lists must already be in lower case.
bool Coincide(const QList<char32_t>& patron, const QList<char32_t>& texto)
{
    qsizetype p = 0, t = 0, marcaP = -1, marcaT = 0;
    while (t < texto.size()) {
        if (p < patron.size() && patron[p] == kVarios) {
            marcaP = ++p;
            marcaT = t;
        } else if (p < patron.size() && (patron[p] == kUno || patron[p] == texto[t])) {
            ++p;
            ++t;
        } else if (marcaP >= 0) {
            p = marcaP;
            t = ++marcaT;
        } else {
            return false;
        }
    }
    // A "%" may stand for no characters, so those left at the end do not prevent a match: 'a%'
    // matches "a".
    while (p < patron.size() && patron[p] == kVarios)
        ++p;
    return p == patron.size();
}

// like(pattern, text[, escape]): "text LIKE pattern" without regard to case.
void FuncionLike(sqlite3_context* ctx, int argc, sqlite3_value** args)
{
    // SQLite turns "x LIKE y" into like(y, x), hence the pattern first. If either is NULL no
    // result is set and the answer is NULL.
    const auto* patron = sqlite3_value_text(args[0]);
    const auto* texto = sqlite3_value_text(args[1]);
    if (!patron || !texto)
        return;
    // A value no character can have, so without an ESCAPE nothing in the pattern is taken as one.
    char32_t escape = kUno;
    if (argc == 3) {
        const auto* e = sqlite3_value_text(args[2]);
        if (!e)
            return;
        const int n = sqlite3_value_bytes(args[2]);
        int i = 0;
        // One character must use up the whole text, so an empty escape and one such as 'ab' both
        // raise the error.
        if (n == 0 || (escape = Siguiente(e, n, i), i != n)) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    QList<char32_t> letras;
    const int n = sqlite3_value_bytes(args[1]);
    letras.reserve(n);
    for (int i = 0; i < n;)
        letras.push_back(Minuscula(Siguiente(texto, n, i)));
    sqlite3_result_int(ctx, Coincide(Piezas(patron, sqlite3_value_bytes(args[0]), escape), letras));
}

// Answers 0 for texts that differ only in case or trailing blanks, so "=", UNIQUE and GROUP BY
// take them as one value under this collation. Indexes on such columns are stored in this order,
// and a change here calls for rebuilding them.
int CompararEs(void*, int n1, const void* d1, int n2, const void* d2)
{
    const auto* a = static_cast<const unsigned char*>(d1);
    const auto* b = static_cast<const unsigned char*>(d2);
    while (n1 > 0 && a[n1 - 1] == ' ')
        --n1;
    while (n2 > 0 && b[n2 - 1] == ' ')
        --n2;
    int i = 0, j = 0, acentos = 0;
    while (i < n1 && j < n2) {
        const char32_t x = Siguiente(a, n1, i), y = Siguiente(b, n2, j);
        if (x == y)
            continue;
        const char32_t px = Primario(x), py = Primario(y);
        if (px != py)
            return px < py ? -1 : 1;
        // Only the first accent difference is kept, and it counts only if all the rest ties:
        // "Diaz" comes before "Díaz", but "Díaz" before "Diazb".
        if (acentos == 0 && Minuscula(x) != Minuscula(y))
            acentos = Minuscula(x) < Minuscula(y) ? -1 : 1;
    }
    if (i < n1)
        return 1;
    if (j < n2)
        return -1;
    return acentos;
}

} // namespace

int RegistrarTextos(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_function(db, "upper", 1, flags, nullptr, FuncionCaso<Mayuscula>, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "lower", 1, flags, nullptr, FuncionCaso<Minuscula>, nullptr, nullptr);
    // The LIKE operator calls these functions, with three arguments when it has an ESCAPE, so
    // replacing them changes the operator itself.
    for (int argumentos : {2, 3})
        if (rc == SQLITE_OK)
            rc = sqlite3_create_function(db, "like", argumentos, flags, nullptr, FuncionLike, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation(db, kColacion, SQLITE_UTF8, nullptr, CompararEs);
    return rc;
}

namespace {

// The words and marks of a statement, with where each begins and ends;
// quotes and comments are skipped.
struct Pieza {
    // Byte offsets into the statement, fin being one past the last; a quoted piece includes its
    // quotes.
    qsizetype inicio, fin;
    char marca;  // 'w' a word, 'q' a quoted name or text, else the character
};

std::vector<Pieza> Trocear(const QByteArray& sql)
{
    std::vector<Pieza> piezas;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const char c = sql[i];
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const qsizetype fin = sql.indexOf("*/", i + 2);
            i = fin < 0 ? n : fin + 2;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char cierre = c == '[' ? ']' : c;
            qsizetype j = i + 1;
            // A doubled quote inside is part of the text: 'it''s' is one piece. "]" has no such
            // doubling and closes at once.
            while (j < n && !(sql[j] == cierre && !(cierre != ']' && j + 1 < n && sql[j + 1] == cierre)))
                j += sql[j] == cierre ? 2 : 1;
            piezas.push_back({i, std::min(j + 1, n), 'q'});
            i = j + 1;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80) {
            // Bytes from 0x80 up count as letters, so a name such as Año stays whole; numbers
            // become words too.
            qsizetype j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_' || sql[j] == '$'
                             || static_cast<unsigned char>(sql[j]) >= 0x80))
                ++j;
            piezas.push_back({i, j, 'w'});
            i = j;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            piezas.push_back({i, i + 1, c});
            ++i;
        }
    }
    return piezas;
}

} // namespace

// Collects the places for a COLLATE from the pieces of the statement and inserts them all at the
// end: "Nombre varchar(50) NOT NULL" becomes "Nombre varchar(50) COLLATE ES_CI_AS NOT NULL".
QByteArray DeclararColaciones(const QByteArray& sql)
{
    const QByteArray mayusculas = sql.toUpper();
    if (!mayusculas.contains("CREATE") && !mayusculas.contains("ALTER"))
        return sql;
    const std::vector<Pieza> p = Trocear(sql);
    // False past the last piece, so callers may look ahead without checking the size, and false
    // for quoted names, so a column called "check" in quotes is not taken for a constraint.
    const auto palabra = [&](size_t k, const char* w) {
        return k < p.size() && p[k].marca == 'w'
            && QByteArrayView(sql).sliced(p[k].inicio, p[k].fin - p[k].inicio).compare(w, Qt::CaseInsensitive) == 0;
    };
    const auto textual = [&](size_t k) {
        for (const char* t : {"char", "varchar", "nchar", "nvarchar", "text", "ntext", "character", "clob"})
            if (palabra(k, t))
                return true;
        return false;
    };
    const auto fecha = [&](size_t k) { return palabra(k, "datetime") || palabra(k, "smalldatetime") || palabra(k, "date"); };
    // Where a collation goes, and which.
    std::vector<std::pair<qsizetype, const char*>> inserciones;
    // One column definition starting at piece k (its name); answers the piece past it.
    const auto columna = [&](size_t k) {
        size_t j = k + 1;
        qsizetype despuesDelTipo = -1;
        const char* colacion = textual(j) ? kColacion : fecha(j) ? kColacionFechas : nullptr;
        if (colacion) {
            while (textual(j) || fecha(j) || palabra(j, "varying"))
                ++j;
            if (j < p.size() && p[j].marca == '(') {
                // The length belongs to the type, so the collation goes after its ")".
                while (j < p.size() && p[j].marca != ')' && p[j].marca != ';')
                    ++j;
                if (j < p.size() && p[j].marca == ')')
                    ++j;
            }
            despuesDelTipo = p[j - 1].fin;
        }
        int profundidad = 0;
        bool conColacion = false;
        for (; j < p.size() && p[j].marca != ';'; ++j) {
            const char m = p[j].marca;
            // Only a comma outside parentheses ends the column, or the ")" that closes the list;
            // the comma in decimal(10,2) does not.
            if ((m == ')' && --profundidad < 0) || (m == ',' && profundidad == 0))
                break;
            profundidad += m == '(' ? 1 : 0;
            // A COLLATE within parentheses, as in a CHECK, says nothing about the column's own
            // collation.
            conColacion = conColacion || (profundidad == 0 && palabra(j, "COLLATE"));
        }
        if (colacion && !conColacion)
            inserciones.push_back({despuesDelTipo, colacion});
        return j;
    };
    for (size_t k = 0; k < p.size(); ++k) {
        if (palabra(k, "ALTER") && palabra(k + 1, "TABLE")) {
            size_t j = k + 2;
            while (j < p.size() && p[j].marca != ';' && !palabra(j, "ADD"))
                ++j;
            if (palabra(j, "ADD")) {
                j += palabra(j + 1, "COLUMN") ? 2 : 1;
                k = columna(j);
            }
            continue;
        }
        if (!palabra(k, "CREATE"))
            continue;
        size_t j = k + 1;
        if (palabra(j, "TEMP") || palabra(j, "TEMPORARY"))
            ++j;
        if (!palabra(j, "TABLE"))
            continue;
        // Passes over IF NOT EXISTS and the name. CREATE TABLE ... AS SELECT has no list of
        // columns and is left alone.
        while (j < p.size() && p[j].marca != '(' && p[j].marca != ';' && !palabra(j, "AS"))
            ++j;
        if (j >= p.size() || p[j].marca != '(')
            continue;
        // The elements of the list: columns, or table constraints.
        ++j;
        while (j < p.size() && p[j].marca != ')' && p[j].marca != ';') {
            if (palabra(j, "CONSTRAINT") || palabra(j, "PRIMARY") || palabra(j, "UNIQUE") || palabra(j, "CHECK")
                || palabra(j, "FOREIGN")) {
                // A constraint declares no type; it is passed over with its parentheses, so the
                // comma in FOREIGN KEY (a, b) does not end it.
                int profundidad = 0;
                while (j < p.size() && p[j].marca != ';' && !(profundidad == 0 && (p[j].marca == ',' || p[j].marca == ')'))) {
                    profundidad += p[j].marca == '(' ? 1 : p[j].marca == ')' ? -1 : 0;
                    ++j;
                }
            } else {
                j = columna(j);
            }
            if (j < p.size() && p[j].marca == ',')
                ++j;
        }
        k = j;
    }
    if (inserciones.empty())
        return sql;
    QByteArray resultado = sql;
    // From last to first, since each insertion moves whatever follows it and the offsets refer to
    // the original statement.
    for (auto it = inserciones.rbegin(); it != inserciones.rend(); ++it)
        resultado.insert(it->first, QByteArray(" COLLATE ") + it->second);
    return resultado;
}

} // namespace Servidor
