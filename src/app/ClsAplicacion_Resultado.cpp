// The query buffer side of the application object: describing and loading a
// result set, the column reader with its fixed text forms, and Campo.

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/Cp1252.h"
#include "platform/Mensajes.h"

namespace ClsAplicacion_ResultadoInterno {

const QString kErrorGetData = QStringLiteral("Error al ejecutar GetDAta");
// Long text keeps at most this many characters, read in pieces.
constexpr qsizetype kTopeTextoLargo = 9'999'999;
// The size counts the closing NUL, so one full piece carries 65535 characters. PedidoDeLectura
// asks for the same amount, which keeps a lent value within what one read would give.
constexpr qsizetype kTrozoTextoLargo = 64 * 1024;
constexpr char kCaracterCAN = 24;

// The bytes before the first NUL or CAN, eight at a time (the last eight
// again over the tail).
inline qsizetype LargoLeido(const char* bytes, qsizetype largo)
{
    constexpr std::uint64_t kUnos = 0x0101010101010101u, kAltos = 0x8080808080808080u;
    // XOR with this pattern turns a CAN byte into zero, so the one zero test finds both stop
    // characters.
    constexpr std::uint64_t kCan = kUnos * std::uint8_t(kCaracterCAN);
    // Nonzero exactly when some byte of x is zero. A zero byte gives 0x00 - 0x01 = 0xFF, and its
    // high bit survives the masks; for 'A' (0x41), 0x40 & 0xBE & 0x80 is 0. A borrow can mark
    // further bytes above a real zero, so the result tells that there is a hit, not where.
    const auto hayCero = [](std::uint64_t x) { return (x - kUnos) & ~x & kAltos; };
    const auto hay = [&](qsizetype desde) {
        std::uint64_t ocho;
        // The copy lets the eight bytes start at any address.
        std::memcpy(&ocho, bytes + desde, sizeof ocho);
        return (hayCero(ocho) | hayCero(ocho ^ kCan)) != 0;
    };
    qsizetype i = 0;
    if (largo >= 8) {
        for (; i + 8 <= largo; i += 8)
            if (hay(i))
                break;
        // The loop leaves i + 8 <= largo only after a hit, so that case goes on to the byte loop.
        // Otherwise the last eight bytes cover the tail: with largo 13, bytes 0 to 7 are clear,
        // the test reads 5 to 12, and a hit there must lie in 8 to 12, where i already stands.
        if (i + 8 > largo && (i == largo || !hay(largo - 8)))
            return largo;
    }
    // Everything before i is known to hold no stop character, so the first match is the answer.
    // Texts under eight bytes are scanned here from the start.
    for (; i < largo; ++i)
        if (bytes[i] == '\0' || bytes[i] == kCaracterCAN)
            return i;
    return largo;
}

// "." decimals, no zero before the point, no trailing zeros, exponent form
// for very large and very small magnitudes (1E+20, 1E-05). Writes at most
// 32 characters; answers how many.
template <typename Real> qsizetype NumeroLeidoComoTexto(Real valor, int digitos, char* texto)
{
    // Negative zero compares equal too, so it gives "0" and not "-0".
    if (valor == 0) {
        texto[0] = '0';
        return 1;
    }
    // With a precision, the general format counts significant digits and drops trailing zeros, as
    // printf's %g does, and it ignores the locale, so the decimal sign stays a point.
    char* fin = std::to_chars(texto, texto + 32, valor, std::chars_format::general, digitos).ptr;
    std::replace(texto, fin, 'e', 'E');
    const qsizetype signo = texto[0] == '-' ? 1 : 0;
    // Drops the zero before the point and keeps the sign: "0.25" becomes ".25" and "-0.5" becomes
    // "-.5". A number such as "10.5" is left alone because its second character is not the point.
    if (fin - texto > signo + 1 && texto[signo] == '0' && texto[signo + 1] == '.') {
        std::memmove(texto + signo, texto + signo + 1, size_t(fin - texto - signo - 1));
        --fin;
    }
    return fin - texto;
}

// The same for a double at 15 digits, without the slow rounding where it can:
// the shortest digits that read back as the value, when they are 15 or
// fewer, are also its rounding to 15 digits (normal doubles hold more than 15).
qsizetype DobleLeidoComoTexto(double valor, char* texto)
{
    constexpr int kDigitos = 15;
    // Subnormal values hold fewer than 15 digits, so their shortest form is not their rounding:
    // the smallest one is 5E-324 at its shortest but 4.94065645841247E-324 at 15 digits. They take
    // the slow way, as do zero, infinities and NaN.
    if (valor == 0 || !std::isfinite(valor) || std::fabs(valor) < std::numeric_limits<double>::min())
        return NumeroLeidoComoTexto(valor, kDigitos, texto);
    // Whole amounts of up to 15 digits are their own digits.
    if (std::fabs(valor) < 1e15 && valor == std::trunc(valor))
        return std::to_chars(texto, texto + 32, std::int64_t(valor)).ptr - texto;
    // Amounts of up to four decimals: the fewest decimals whose whole of
    // that scale reads back as the value are its shortest digits (below
    // 1e11 no two such wholes read as one value).
    if (std::fabs(valor) < 1e11) {
        double escala = 1;
        // Scales are tried from the smallest, so no trailing zero can appear: 0.5 matches 5 / 10
        // and gives ".5" before 50 / 100 is tried. For 0.05 the first scale fails, and the second
        // matches 5 / 100.
        for (int decimales = 1; decimales <= 4; ++decimales) {
            escala *= 10;
            const double entero = std::nearbyint(valor * escala);
            if (entero / escala != valor)
                continue;
            char* p = texto;
            // The sign is written apart because the digits below come from the magnitude; for -0.5
            // the whole part is 0 and would carry no sign.
            if (entero < 0)
                *p++ = '-';
            const auto cifras = std::uint64_t(std::fabs(entero));
            const auto divisor = std::uint64_t(escala);
            // A magnitude below one gets no whole part, which keeps the rule of no zero before the
            // point.
            if (cifras >= divisor)
                p = std::to_chars(p, texto + 32, cifras / divisor).ptr;
            *p++ = '.';
            char fraccion[8];
            const qsizetype n = std::to_chars(fraccion, fraccion + sizeof fraccion, cifras % divisor).ptr - fraccion;
            // The remainder loses its leading zeros as an integer, so they are put back: 0.05
            // leaves 5 of two decimals, one zero is added, and the text is ".05".
            p = std::fill_n(p, decimales - n, '0');
            return std::copy(fraccion, fraccion + n, p) - texto;
        }
    }
    char corto[40];
    // Without a precision, to_chars writes the fewest digits that read back as the same double, at
    // most 17, so cifras has room for them.
    const char* const fin = std::to_chars(corto, corto + sizeof corto, valor, std::chars_format::scientific).ptr;
    const char* p = corto;
    const bool negativo = *p == '-';
    p += negativo ? 1 : 0;
    char cifras[24];
    int n = 0;
    for (; p < fin && *p != 'e'; ++p)
        if (*p != '.')
            cifras[n++] = *p;
    // More than 15 digits means that real rounding is needed: 0.1 + 0.2 is 0.30000000000000004 at
    // its shortest and must come out as ".3".
    if (n > kDigitos)
        return NumeroLeidoComoTexto(valor, kDigitos, texto);
    int exponente = 0;
    // p stands on the 'e'. from_chars accepts a minus but not a plus, so a plus is stepped over.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), fin, exponente);
    // These are the bounds at which the general format with 15 digits changes to exponent form, so
    // both ways to the text agree: 1.5e-05 becomes "1.5E-05", while 0.00012345 stays in plain
    // decimals.
    if (exponente < -4 || exponente >= kDigitos) {
        // The exponent form, as printf writes it ("1.5e-07").
        std::replace_copy(static_cast<const char*>(corto), fin, texto, 'e', 'E');
        return fin - corto;
    }
    char* q = texto;
    if (negativo)
        *q++ = '-';
    if (exponente < 0) {
        *q++ = '.';
        // The exponent counts the zeros after the point: 1.2345e-04 needs 4 - 1 = 3 of them and
        // gives ".00012345".
        q = std::fill_n(q, -exponente - 1, '0');
        return std::copy(cifras, cifras + n, q) - texto;
    }
    // The exponent places the point after exponente + 1 digits: 12.34567 has digits 1234567 and
    // exponent 1, so "12" goes here and "34567" after the point.
    for (int i = 0; i <= exponente; ++i)
        *q++ = i < n ? cifras[i] : '0';
    if (n > exponente + 1) {
        *q++ = '.';
        q = std::copy(cifras + exponente + 1, cifras + n, q);
    }
    return q - texto;
}

// A number of at least `cifras` digits, zero-padded.
char* Cifras(char* p, int valor, int cifras)
{
    char texto[16];
    const qsizetype n = std::to_chars(texto, texto + sizeof texto, valor).ptr - texto;
    // Padding only adds: 5 at two digits gives "05", while a number longer than its count is
    // written whole.
    for (qsizetype i = n; i < cifras; ++i)
        *p++ = '0';
    return std::copy(texto, texto + n, p);
}

// Three numbers between separators ("25/03/2024", "14:5:3"), each of at
// least its count of digits; answers the length.
qsizetype TresNumeros(char* texto, const int (&numeros)[3], const int (&cifras)[3], char separador)
{
    char* p = texto;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            *p++ = separador;
        p = Cifras(p, numeros[i], cifras[i]);
    }
    return p - texto;
}

} // namespace ClsAplicacion_ResultadoInterno


// ---- loading

int ClsAplicacion::Interno::ContarColumnas()
{
    // Starts at 0, so a driver that writes no count leaves a result without columns.
    short columnas = 0;
    q.VerificarSentencia(odbc.NumResultCols(q.hstmt, &columnas),
                       QStringLiteral("Error averiguando numero de columnas "));
    return columnas;
}

ColumnaConsulta ClsAplicacion::Interno::DescribirColumna(int columna, int largoNombre)
{
    // The extra byte holds the terminator, and the zero fill together with the bounded strnlen
    // below keeps the name within largoNombre bytes.
    QByteArray nombre(largoNombre + 1, '\0');
    short largo = 0, tipo = 0, decimales = 0, nulos = 0;
    Db::ULen tamanio = 0;
    odbc.DescribeCol(q.hstmt, columna, nombre.data(), short(nombre.size()), &largo, &tipo, &tamanio,
                       &decimales, &nulos);
    ColumnaConsulta c;
    c.nombre = Plataforma::DeCp1252(nombre.constData(),
                                    qsizetype(strnlen(nombre.constData(), largoNombre)));
    c.tipo = TipoSQLClasico(tipo);
    // This length, not tamanio, is what FormaDeLectura and LeerTexto go by: it chooses between
    // whole and piecewise reading and sizes the read buffer.
    odbc.ColAttributes(q.hstmt, columna, Db::SQL_COLUMN_LENGTH, nullptr, 0, nullptr, &c.largo);
    return c;
}

// Describes the columns first, then passes the rows value by value either to the result buffer or
// to destino. With destino the buffer gets the column names but no rows.
bool ClsAplicacion::Interno::CargarResultado(int columnas, int largoNombres, DestinoFilas* destino)
{
    QVector<ColumnaConsulta> descritas;
    QVector<bool> esCheck;
    descritas.reserve(columnas);
    for (int c = 1; c <= columnas; ++c) {
        descritas << DescribirColumna(c, largoNombres);
        // A column whose name starts with CHK, in upper or lower case, is a check box column: its
        // S and N are stored as 1 and 0, and other values pass unchanged.
        esCheck << (descritas.last().nombre.left(3).toUpper() == QLatin1String("CHK"));
    }
    resultado.Reiniciar(descritas);
    if (destino)
        destino->Columnas(resultado.Nombres());
    MatrizTexto::Relleno relleno(resultado.Datos());
    int filas = 0;
    LectorFilas lector(*this, descritas);
    while (lector.Siguiente()) {
        // destino gets no such mark: it receives the names once and then the values in column
        // order, so the column count is what separates its rows.
        if (!destino)
            relleno.Fila();
        ++filas;
        // Columns are read from left to right because many ODBC drivers refuse GetData out of
        // order. Each value must be handed over before the next read, which may overwrite the
        // storage it points to.
        for (int c = 1; c <= columnas; ++c) {
            QByteArrayView leido = lector.Caracteres(c);
            if (esCheck.at(c - 1) && (leido == "S" || leido == "N"))
                leido = leido == "S" ? "1" : "0";
            if (destino)
                destino->Valor(leido, lector.Ascii(c));
            else
                relleno.Valor(leido, lector.Ascii(c));
        }
    }
    // Rows count from 1. An empty result, or one streamed to destino, has no current row and gets
    // 0.
    resultado.SetFilaActual(filas > 0 && !destino ? 1 : 0);
    return filas > 0;
}

// ---- column reader

QString ClsAplicacion::Interno::ObtenerDatoColumna(int columna, short tipoSQL, Db::Len largo)
{
    // toString makes a copy, so this result outlives the next read, unlike the view it is made
    // from.
    return LeerDatoColumna(columna, tipoSQL, largo).toString();
}

QStringView ClsAplicacion::Interno::LeerDatoColumna(int columna, short tipoSQL, Db::Len largo)
{
    const QByteArrayView leido = LeerCaracteres(columna, tipoSQL, largo);
    // NULL gives a null view and leaves the member valor untouched; an empty text goes on to the
    // conversion.
    if (leido.isNull())
        return {};
    Plataforma::DeCp1252(leido.data(), leido.size(), valor);
    return valor;
}

namespace ClsAplicacion_ResultadoInterno {

// Lent characters, as a read of GetData gives them.
inline QByteArrayView Leidos(const Db::ValorPrestado& prestado)
{
    // The NULL marker is a negative length, so it has to be ruled out before largo is used as a
    // size.
    if (prestado.largo == Db::SQL_NULL_DATA)
        return {};
    if (prestado.sinControles)
        return QByteArrayView(prestado.caracteres, prestado.largo);
    // Lent text that may hold control characters is cut at the first NUL or CAN, as LeerTexto
    // does, so a value reads the same whether it was lent or fetched.
    return QByteArrayView(prestado.caracteres, LargoLeido(prestado.caracteres, prestado.largo));
}

// Copying the bytes avoids reading the buffer through a pointer of another type. The buffer must
// hold at least sizeof(T) bytes.
template <typename T> T Valor(const unsigned char* bytes)
{
    T v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

} // namespace ClsAplicacion_ResultadoInterno

// Leer converts the bytes by these same types, so a change here needs the matching change there,
// and no size may exceed its 16-byte buffer. Text forms and Ninguna have no fixed size and give
// zeros.
ClsAplicacion::Interno::Fijo ClsAplicacion::Interno::FijoDe(Forma forma)
{
    switch (forma) {
    case Forma::Entero: return {Db::CTipo::LONG, sizeof(std::int32_t)};
    case Forma::Real: return {Db::CTipo::FLOAT, sizeof(float)};
    case Forma::Doble: return {Db::CTipo::DOUBLE, sizeof(double)};
    case Forma::Fecha: return {Db::CTipo::DATE, sizeof(Db::FechaOdbc)};
    case Forma::FechaHora: return {Db::CTipo::TIMESTAMP, sizeof(Db::FechaHoraOdbc)};
    case Forma::Hora: return {Db::CTipo::TIME, sizeof(Db::HoraOdbc)};
    default: return {0, 0};
    }
}

ClsAplicacion::Interno::Forma ClsAplicacion::Interno::FormaDeLectura(short tipoSQL, Db::Len largo)
{
    using namespace ClsAplicacion_ResultadoInterno;
    switch (TipoSQLClasico(tipoSQL)) {
    case Db::SqlTipo::CHAR:
    // NUMERIC is read as characters and keeps the digits the driver writes, whereas DECIMAL below
    // goes through a double and is rounded to 15 digits.
    case Db::SqlTipo::NUMERIC:
    case Db::SqlTipo::VARCHAR:
        // A length the driver does not know (or beyond the long-text cap) reads as long text.
        return largo <= 0 || largo >= kTopeTextoLargo ? Forma::TextoLargo : Forma::Texto;
    case Db::SqlTipo::LONGVARCHAR: return Forma::TextoLargo;
    case Db::SqlTipo::SMALLINT:
    case Db::SqlTipo::INTEGER:
    case Db::SqlTipo::BIT:
    case Db::SqlTipo::TINYINT:
    case Db::SqlTipo::BIGINT: return Forma::Entero;
    case Db::SqlTipo::REAL: return Forma::Real;
    case Db::SqlTipo::DECIMAL:
    case Db::SqlTipo::FLOAT:
    case Db::SqlTipo::DOUBLE: return Forma::Doble;
    case Db::SqlTipo::DATE: return Forma::Fecha;
    case Db::SqlTipo::TIMESTAMP: return Forma::FechaHora;
    case Db::SqlTipo::TIME: return Forma::Hora;
    default: return Forma::Ninguna;
    }
}

Db::ValorPrestado ClsAplicacion::Interno::PedidoDeLectura(int columna, Forma forma, Db::Len largo)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::ValorPrestado pedido;
    pedido.columna = static_cast<unsigned short>(columna);
    if (forma == Forma::Texto || forma == Forma::TextoLargo) {
        pedido.cType = Db::CTipo::CHAR;
        pedido.maximo = forma == Forma::Texto ? largo : kTrozoTextoLargo - 1;   // what one GetData gives whole
    } else if (forma == Forma::Ninguna) {
        pedido.columna = 0;   // not asked: the read fails as it does alone
    } else {
        pedido.cType = FijoDe(forma).tipoC;
    }
    return pedido;
}

// With no lent value, this always reads through GetData.
QByteArrayView ClsAplicacion::Interno::LeerCaracteres(int columna, short tipoSQL, Db::Len largo)
{
    return Leer(FormaDeLectura(tipoSQL, largo), columna, largo, nullptr);
}

// Turns one column into characters by its form. A lent value is used only when its C type is the
// one this form needs; otherwise the column is read from the driver. The view points into lent
// memory or a member buffer, so it must be used before the next read.
QByteArrayView ClsAplicacion::Interno::Leer(Forma forma, int columna, Db::Len largo, const Db::ValorPrestado* prestado)
{
    using namespace ClsAplicacion_ResultadoInterno;
    const bool lent = prestado && prestado->prestado;
    switch (forma) {
    case Forma::Texto:
    case Forma::TextoLargo:
        if (lent && prestado->cType == Db::CTipo::CHAR)
            return Leidos(*prestado);
        return forma == Forma::Texto ? LeerTexto(columna, largo) : LeerTextoLargo(columna);
    case Forma::Ninguna:
        q.VerificarSentencia(Db::SQL_ERROR, QStringLiteral("Error tratando de asignar un tipo de dato"));
        return {};
    default: break;
    }
    // A fixed-size value: numbers read NULL as "0", a failed read empty;
    // dates and times read NULL (and 1900, a date's) empty.
    const Fijo fijo = FijoDe(forma);
    // Sixteen bytes hold the largest fixed value, the timestamp. This local and lectura below hide
    // the members of the same names, so the text buffers are not touched here.
    alignas(8) unsigned char valor[16] = {};
    Lectura lectura;
    if (lent && prestado->cType == fijo.tipoC) {
        lectura = prestado->largo == Db::SQL_NULL_DATA ? Lectura::Nulo : Lectura::Valor;
        std::memcpy(valor, prestado->valor, sizeof valor);
    } else {
        lectura = LeerFijo(columna, fijo.tipoC, valor, fijo.tamano);
    }
    const bool numero = forma == Forma::Entero || forma == Forma::Real || forma == Forma::Doble;
    if (lectura != Lectura::Valor)
        return numero && lectura == Lectura::Nulo ? QByteArrayView("0") : QByteArrayView();
    qsizetype n = 0;
    switch (forma) {
    case Forma::Entero: return EnteroLeido(valor);
    // Seven digits suit a float: 0.1 gives ".1", while widening it to a double and taking 15
    // digits would give .100000001490116.
    case Forma::Real: n = NumeroLeidoComoTexto(Valor<float>(valor), 7, numeroLeido); break;
    case Forma::Doble: n = DobleLeidoComoTexto(Valor<double>(valor), numeroLeido); break;
    case Forma::Fecha: {
        const auto f = Valor<Db::FechaOdbc>(valor);
        if (f.year == 1900)
            return {};
        n = TresNumeros(numeroLeido, {f.day, f.month, f.year}, {2, 2, 4}, '/');
        break;
    }
    case Forma::FechaHora: {
        const auto f = Valor<Db::FechaHoraOdbc>(valor);
        // Only the date part is written: 25 March 2024 at 14:05 gives "25/03/2024". Year 1900 is
        // not emptied here, unlike in a plain date.
        n = TresNumeros(numeroLeido, {f.day, f.month, f.year}, {2, 2, 4}, '/');
        break;
    }
    case Forma::Hora: {
        const auto h = Valor<Db::HoraOdbc>(valor);
        n = TresNumeros(numeroLeido, {h.hour, h.minute, h.second}, {1, 1, 1}, ':');
        break;
    }
    default: break;
    }
    return QByteArrayView(numeroLeido, n);
}

QByteArrayView ClsAplicacion::Interno::LeerTexto(int columna, Db::Len largo)
{
    using namespace ClsAplicacion_ResultadoInterno;
    const qsizetype tamanio = qsizetype(largo) + 1;
    // The buffer grows but does not shrink, so later rows reuse it. Growing may move it, which
    // ends any view of the previous text.
    if (lectura.size() < tamanio)
        lectura.resize(tamanio);
    Db::Len indicador = 0;
    const short rc =
        odbc.GetData(q.hstmt, columna, Db::CTipo::CHAR, lectura.data(), tamanio, &indicador);
    // A value longer than its column's length (a computed column the driver
    // sizes by a default) is read on to its end.
    if (rc == Db::SQL_SUCCESS_WITH_INFO && indicador != Db::SQL_NULL_DATA
        && (indicador == Db::SQL_NO_TOTAL || indicador >= tamanio))
        return LeerTextoLargo(columna, QByteArray(lectura.constData(), tamanio - 1));
    q.VerificarSentencia(rc, kErrorGetData);
    if (!Db::Exito(rc) || indicador == Db::SQL_NULL_DATA)
        return {};
    const qsizetype leidos = (indicador == Db::SQL_NO_TOTAL || indicador >= tamanio)
        ? tamanio - 1
        : qsizetype(indicador);
    return QByteArrayView(lectura.constData(), LargoLeido(lectura.constData(), leidos));
}

// Appends piece after piece to leido, which may already hold the start of the value. A failed or
// NULL read at any piece discards what was gathered and gives a null view.
QByteArrayView ClsAplicacion::Interno::LeerTextoLargo(int columna, QByteArray leido)
{
    using namespace ClsAplicacion_ResultadoInterno;
    if (lectura.size() < kTrozoTextoLargo)
        lectura.resize(kTrozoTextoLargo);
    for (;;) {
        // The last piece ends at the cap, so the driver itself reports what does not fit.
        const qsizetype tamanio = std::min(kTrozoTextoLargo, kTopeTextoLargo - leido.size() + 1);
        Db::Len indicador = 0;
        const short rc =
            odbc.GetData(q.hstmt, columna, Db::CTipo::CHAR, lectura.data(), tamanio, &indicador);
        if (!Db::Exito(rc) || indicador == Db::SQL_NULL_DATA) {
            q.VerificarSentencia(rc, kErrorGetData);
            return {};
        }
        const bool lleno = rc == Db::SQL_SUCCESS_WITH_INFO
            && (indicador == Db::SQL_NO_TOTAL || indicador >= tamanio);
        // A cut piece fills the buffer except for its NUL; in the last one the indicator gives the
        // characters that remained.
        leido.append(lectura.constData(),
                     lleno ? tamanio - 1 : std::min<qsizetype>(indicador, tamanio - 1));
        // A cut piece's warning is expected while more follows, so only the code of the final read
        // is checked. At the cap that code still carries the truncation.
        if (!lleno || leido.size() >= kTopeTextoLargo) {
            q.VerificarSentencia(rc, kErrorGetData);
            break;
        }
    }
    // The text moves to its own member because the returned view must outlive this function.
    textoLargo = std::move(leido);
    return QByteArrayView(textoLargo.constData(), LargoLeido(textoLargo.constData(), textoLargo.size()));
}

ClsAplicacion::Interno::Lectura ClsAplicacion::Interno::LeerFijo(int columna, short tipoC, void* destino, Db::Len largo)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::Len indicador = 0;
    const short rc = odbc.GetData(q.hstmt, columna, tipoC, destino, largo, &indicador);
    q.VerificarSentencia(rc, kErrorGetData);
    // Failure is tested before the indicator, which a failed call may leave at 0. Leer depends on
    // the difference: a NULL number becomes "0", a failed one stays empty.
    if (!Db::Exito(rc))
        return Lectura::Fallo;
    return indicador == Db::SQL_NULL_DATA ? Lectura::Nulo : Lectura::Valor;
}

// Forms and requests are worked out once for the whole result set, at matching positions. The
// column list is held by reference, so the caller must keep it alive and unchanged while reading.
ClsAplicacion::Interno::LectorFilas::LectorFilas(Interno& d, const QVector<ColumnaConsulta>& columnas)
    : m_d(d), m_columnas(columnas)
{
    m_formas.reserve(size_t(columnas.size()));
    m_pedido.reserve(size_t(columnas.size()));
    for (int c = 1; c <= columnas.size(); ++c) {
        m_formas.push_back(FormaDeLectura(columnas[c - 1].tipo, columnas[c - 1].largo));
        m_pedido.push_back(PedidoDeLectura(c, m_formas.back(), columnas[c - 1].largo));
    }
}

bool ClsAplicacion::Interno::LectorFilas::Siguiente()
{
    if (m_d.odbc.Fetch(m_d.q.hstmt) != Db::SQL_SUCCESS)
        return false;
    // Decided anew for each row: when the row is not lent, Caracteres passes no lent value and its
    // columns are read by GetData.
    m_prestada = m_presta && !m_pedido.empty() && m_d.odbc.PrestarFila(m_d.q.hstmt, m_pedido.data(), int(m_pedido.size()));
    m_presta = m_prestada;   // a driver that does not lend is not asked again
    return true;
}

// ---- buffer

QString ClsAplicacion::Campo(const QString& Nombre) const
{
    const int columna = d->resultado.ColumnaDe(Nombre);
    // Column numbers start at 1, so 0 means no such name. After the message the caller gets an
    // empty string, the same as for an empty value.
    if (columna == 0) {
        Plataforma::MsgBox(QStringLiteral("No existe ") + Nombre, vb::vbExclamation);
        return {};
    }
    return d->resultado.ValorActual(columna);
}

// The number is passed on as text, so it is ColumnaDe that resolves it, and an unknown number
// shows the same message as an unknown name.
QString ClsAplicacion::Campo(int Numero) const { return Campo(QString::number(Numero)); }

int ClsAplicacion::cantidad() const { return d->resultado.Cantidad(); }
int ClsAplicacion::FieldCount() const { return d->resultado.Columnas(); }
void ClsAplicacion::MoveFirst() { d->resultado.MoveFirst(); }
void ClsAplicacion::MoveNext() { d->resultado.MoveNext(); }
void ClsAplicacion::MovePrevious() { d->resultado.MovePrevious(); }
QStringList ClsAplicacion::VectorNombres() const { return d->resultado.Nombres(); }
MatrizTexto ClsAplicacion::VectorDatos() const { return d->resultado.Datos(); }

// Replaces the loaded data by running a small query, so it goes to the database and does not just
// drop the buffer.
void ClsAplicacion::LimpiarVectorDatos() { ConsultarSQL(Sentencia::Literal(QStringLiteral("Select 1"))); }

// Newer type codes are folded first, so wide text gets the same cell kind as plain text. A type
// outside the list gives no value, and the caller chooses what to do with it.
std::optional<int> ClsAplicacion::TipoCeldaSQL(short tipoSQL)
{
    constexpr int kCeldaEdicion = 1, kCeldaDecimal = 2, kCeldaEntero = 3, kCeldaTextoFijo = 5;
    switch (Interno::TipoSQLClasico(tipoSQL)) {
    case Db::SqlTipo::CHAR:
    case Db::SqlTipo::DATE:
    case Db::SqlTipo::TIME:
    case Db::SqlTipo::TIMESTAMP:
    case Db::SqlTipo::VARCHAR:
    case Db::SqlTipo::LONGVARCHAR: return kCeldaEdicion;
    case Db::SqlTipo::NUMERIC:
    case Db::SqlTipo::INTEGER:
    case Db::SqlTipo::SMALLINT:
    case Db::SqlTipo::BIT:
    case Db::SqlTipo::TINYINT:
    case Db::SqlTipo::BIGINT: return kCeldaEntero;
    case Db::SqlTipo::DECIMAL:
    case Db::SqlTipo::FLOAT:
    case Db::SqlTipo::REAL:
    case Db::SqlTipo::DOUBLE: return kCeldaDecimal;
    case Db::SqlTipo::BINARY: return kCeldaTextoFijo;
    default: return std::nullopt;
    }
}
