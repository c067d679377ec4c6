// Amounts as the production server's exact decimals hold them. A stored
// amount is the binary number nearest to its decimal, which gives that
// decimal back as the shortest text that reads as the same number (up to 15
// significant digits); sums and the text of an amount work on those
// decimals, so a sum of 0.10, 0.20 and -0.30 is 0.
#include "Dialecto.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace Servidor {

namespace {

// A number as its decimal digits: value = 0.d1 d2 d3 ... × 10^punto.
struct Cifras {
    bool negativo = false;
    char d[24] = {};
    int n = 0;      // significant digits
    int punto = 0;  // digits before the decimal point
};

// The shortest decimal that reads back as x.
Cifras DeReal(double x)
{
    Cifras c;
    char texto[40];
    const auto r = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::scientific);
    const char* p = texto;
    if (*p == '-') {
        c.negativo = true;
        ++p;
    }
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            c.d[c.n++] = *p;
    // The exponent read within what to_chars wrote: the buffer holds no
    // terminating zero, and atoi would read on into what a call before left.
    int exponente = 0;
    if (p < r.ptr) {
        const char* e = p + 1;
        if (e < r.ptr && *e == '+')
            ++e;
        std::from_chars(e, r.ptr, exponente);
    }
    while (c.n > 1 && c.d[c.n - 1] == '0')
        --c.n;
    c.punto = exponente + 1;
    if (c.n == 1 && c.d[0] == '0')
        c.punto = 1;
    return c;
}

// One unit more in the last place of a text of decimal digits ("0999" gives
// "1000", "99" gives "100").
void SumarUno(QByteArray& cifras)
{
    qsizetype i = cifras.size() - 1;
    for (; i >= 0 && cifras[i] == '9'; --i)
        cifras[i] = '0';
    if (i >= 0)
        cifras[i] = char(cifras[i] + 1);
    else
        cifras.prepend('1');
}

} // namespace

QByteArray DecimalRedondeado(double x, int decimales)
{
    if (!std::isfinite(x) || std::fabs(x) >= 1e21) {
        char texto[64];
        const auto r = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed, decimales);
        return QByteArray(texto, int(r.ptr - texto));
    }
    const Cifras c = DeReal(x);
    // The digits of the integer part and of `decimales` decimals, the rest rounded half away from zero.
    const int enteras = std::max(c.punto, 1);
    QByteArray cifras(enteras + decimales, '0');
    const auto cifra = [&](int posicion) {  // position 0: the first integer digit of `enteras`
        const int k = posicion - (enteras - c.punto);
        return k >= 0 && k < c.n ? c.d[k] : '0';
    };
    for (int i = 0; i < cifras.size(); ++i)
        cifras[i] = cifra(i);
    if (cifra(int(cifras.size())) >= '5')
        SumarUno(cifras);
    QByteArray r;
    const qsizetype enteros = cifras.size() - decimales;
    qsizetype inicio = 0;
    while (inicio < enteros - 1 && cifras[inicio] == '0')
        ++inicio;
    r = cifras.mid(inicio, enteros - inicio);
    if (decimales > 0)
        r += '.' + cifras.mid(enteros);
    if (c.negativo && cifras.count('0') != cifras.size())
        r.prepend('-');
    return r;
}

namespace {

// An exact sum of decimals: ten-to-the-minus-18ths in 128 bits, enough for
// amounts to 10^20. A value that does not fit makes the sum a plain one.
constexpr int kEscala = 18;
using Entero128 = __int128;

struct Suma {
    Entero128 exacta = 0;
    long double aproximada = 0;
    qint64 valores = 0;
    bool reales = false;   // a value was not a whole number (sum() answers a real)
    bool inexacta = false;  // past what 128 bits hold: the plain sum stands
};

Entero128 Potencia10(int n)
{
    static const auto potencias = [] {
        std::array<Entero128, 39> p{};
        p[0] = 1;
        for (size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    return potencias[size_t(n)];
}

void Acumular(Suma& s, Entero128 valor)
{
    if (__builtin_add_overflow(s.exacta, valor, &s.exacta))
        s.inexacta = true;
}

// Adds (or with signo -1 takes off) one value.
void Sumar(Suma& s, sqlite3_value* v, int signo)
{
    const int tipo = sqlite3_value_numeric_type(v);
    if (tipo == SQLITE_NULL)
        return;
    s.valores += signo;
    if (tipo == SQLITE_INTEGER) {
        const sqlite3_int64 i = sqlite3_value_int64(v);
        s.aproximada += static_cast<long double>(i) * signo;
        if (!s.inexacta)
            Acumular(s, Entero128(i) * Potencia10(kEscala) * signo);
        return;
    }
    s.reales = true;
    const double x = sqlite3_value_double(v);
    s.aproximada += static_cast<long double>(x) * signo;
    if (s.inexacta)
        return;
    const Cifras c = DeReal(x);
    // The digits as a whole number, then placed at its decimal point.
    const int desplazamiento = kEscala + c.punto - c.n;
    if (!std::isfinite(x) || desplazamiento < 0 || c.punto > 20) {
        s.inexacta = true;
        return;
    }
    Entero128 m = 0;
    for (int i = 0; i < c.n; ++i)
        m = m * 10 + (c.d[i] - '0');
    m *= Potencia10(desplazamiento);
    Acumular(s, (c.negativo ? -m : m) * signo);
}

// The sum as a real: the nearest to the exact decimal.
double Real(const Suma& s)
{
    if (s.inexacta)
        return double(s.aproximada);
    Entero128 m = s.exacta;
    const bool negativo = m < 0;
    if (negativo)
        m = -m;
    char texto[64];
    int n = 0;
    char inverso[64];
    do {
        inverso[n++] = char('0' + int(m % 10));
        m /= 10;
    } while (m != 0);
    while (n <= kEscala)
        inverso[n++] = '0';
    int k = 0;
    if (negativo)
        texto[k++] = '-';
    for (int i = n - 1; i >= 0; --i) {
        if (i == kEscala - 1)
            texto[k++] = '.';
        texto[k++] = inverso[i];
    }
    double r = 0;
    std::from_chars(texto, texto + k, r);
    return r;
}

// SQLite hands the state zeroed the first time: a sum of nothing.
Suma* Estado(sqlite3_context* ctx, bool crear)
{
    return static_cast<Suma*>(sqlite3_aggregate_context(ctx, crear ? int(sizeof(Suma)) : 0));
}

void PasoSuma(sqlite3_context* ctx, int, sqlite3_value** args)
{
    if (Suma* s = Estado(ctx, true))
        Sumar(*s, args[0], 1);
}

void InversaSuma(sqlite3_context* ctx, int, sqlite3_value** args)
{
    if (Suma* s = Estado(ctx, true))
        Sumar(*s, args[0], -1);
}

// sum(): NULL without values, a whole number when every value was one.
void ValorSum(sqlite3_context* ctx)
{
    const Suma* s = Estado(ctx, false);
    if (!s || s->valores == 0) {
        sqlite3_result_null(ctx);
        return;
    }
    if (!s->reales) {
        const Entero128 unidades = s->exacta / Potencia10(kEscala);
        if (s->inexacta || unidades > Entero128(INT64_MAX) || unidades < Entero128(INT64_MIN)) {
            sqlite3_result_error(ctx, "integer overflow", -1);
            return;
        }
        sqlite3_result_int64(ctx, sqlite3_int64(unidades));
        return;
    }
    sqlite3_result_double(ctx, Real(*s));
}

// total(): always a real, 0.0 without values.
void ValorTotal(sqlite3_context* ctx)
{
    const Suma* s = Estado(ctx, false);
    sqlite3_result_double(ctx, s ? Real(*s) : 0.0);
}

// avg(): the exact sum over the count.
void ValorAvg(sqlite3_context* ctx)
{
    const Suma* s = Estado(ctx, false);
    if (!s || s->valores == 0) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, Real(*s) / double(s->valores));
}

// dinero(x): an amount the client sent (text, or a number) as the server
// keeps it: rounded to the ten-thousandth as MONEY rounds, and NULL when it is
// no number or has more significant digits than the server holds exactly.
void FuncionDinero(sqlite3_context* ctx, int, sqlite3_value** args)
{
    QByteArray texto;
    switch (sqlite3_value_type(args[0])) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(args[0]));
        return;
    case SQLITE_FLOAT:
        texto = DecimalRedondeado(sqlite3_value_double(args[0]), 4);
        break;
    default:
        texto = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(args[0])), sqlite3_value_bytes(args[0])).trimmed();
        break;
    }
    // [+-]digits[.digits], at least one digit.
    qsizetype i = 0;
    const bool negativo = i < texto.size() && texto[i] == '-';
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
        ++i;
    QByteArray enteros, decimales;
    while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])))
        enteros += texto[i++];
    if (i < texto.size() && texto[i] == '.')
        for (++i; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]));)
            decimales += texto[i++];
    if (i != texto.size() || (enteros.isEmpty() && decimales.isEmpty()))
        return;
    // Rounded half away from zero to four decimals.
    QByteArray cifras = enteros + (decimales + "0000").left(4);
    if (decimales.size() > 4 && decimales[4] >= '5')
        SumarUno(cifras);
    qsizetype desde = 0, hasta = cifras.size();
    while (desde < hasta && cifras[desde] == '0')
        ++desde;
    while (hasta > desde && cifras[hasta - 1] == '0')
        --hasta;
    if (hasta - desde > kCifrasExactas)
        return;
    const QByteArray unidades = cifras.left(cifras.size() - 4);
    const QByteArray decimal = QByteArray(negativo ? "-" : "") + (unidades.isEmpty() ? "0" : unidades) + '.' + cifras.right(4);
    double valor = 0;
    std::from_chars(decimal.constData(), decimal.constData() + decimal.size(), valor);
    if (valor == std::floor(valor) && std::fabs(valor) < 9e15)
        sqlite3_result_int64(ctx, sqlite3_int64(valor));
    else
        sqlite3_result_double(ctx, valor);
}

} // namespace

int RegistrarDecimales(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = SQLITE_OK;
    const struct {
        const char* nombre;
        void (*valor)(sqlite3_context*);
    } agregados[] = {{"sum", ValorSum}, {"total", ValorTotal}, {"avg", ValorAvg}};
    for (const auto& a : agregados)
        if (rc == SQLITE_OK)
            rc = sqlite3_create_window_function(db, a.nombre, 1, flags, nullptr, PasoSuma, a.valor, a.valor, InversaSuma,
                                                nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "dinero", 1, flags, nullptr, FuncionDinero, nullptr, nullptr);
    return rc;
}

} // namespace Servidor
