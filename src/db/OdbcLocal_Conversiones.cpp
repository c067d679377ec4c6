// Conversions of the embedded server's result values into what a driver
// gives: characters in the client's code page, numbers, dates and times as
// the C types the caller binds, and the errors of a conversion that fails.
#include "OdbcLocalPrivado.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/Cp1252.h"
#include "server/engine/Fechas.h"

namespace Db {

namespace {
namespace OdbcLocal_ConversionesInterno {

using Servidor::Celda;
using Servidor::Columna;

using Plataforma::EsAscii;

bool EsTipoFecha(short tipoSql)
{
    return tipoSql == SqlTipo::TIMESTAMP || tipoSql == SqlTipo::DATE || tipoSql == SqlTipo::TIME;
}

// A date or time column's value as a driver gives it in characters.
QByteArray FechaComoTexto(const Servidor::FechaHora& f, const Columna& columna)
{
    // The longest form with a four-digit year takes 23 characters, as in "2024-03-05
    // 07:08:09.010". Any positive scale gives exactly three decimals, and scale 0 drops the
    // milliseconds.
    char texto[40];
    int n = 0;
    if (columna.tipoSql == SqlTipo::DATE)
        n = std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", f.anio, f.mes, f.dia);
    else if (columna.tipoSql == SqlTipo::TIME)
        n = std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", f.hora, f.minuto, f.segundo);
    else if (columna.escala > 0)
        n = std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d.%03d", f.anio, f.mes, f.dia, f.hora,
                          f.minuto, f.segundo, f.milisegundo);
    else
        n = std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", f.anio, f.mes, f.dia, f.hora,
                          f.minuto, f.segundo);
    return QByteArray(texto, n);
}

// Restringida means that this kind of cell never converts to the type, Invalida that its text
// cannot be read as one, FueraDeRango that the number does not fit. FallaConversion turns each
// into its SQLSTATE.
enum class Conversion { Bien, Restringida, Invalida, FueraDeRango };

Conversion EnteroDeCelda(const Celda& c, qint64* v)
{
    double real = 0;
    switch (c.tipo) {
    case Celda::Entero: *v = c.entero; return Conversion::Bien;
    case Celda::Real: real = c.real; break;
    case Celda::Texto: {
        const QByteArray texto = QByteArray(c.bytes, c.largo).trimmed();
        bool ok = false;
        *v = texto.toLongLong(&ok);
        if (ok)
            return Conversion::Bien;
        real = texto.toDouble(&ok);
        if (!ok)
            return Conversion::Invalida;
        break;
    }
    default: return Conversion::Restringida;
    }
    // Casting a double outside the 64-bit range is undefined, so the limit sits just below 2^63
    // (about 9.223e18), and NaN and infinities stop here too. The cast then drops the fraction
    // towards zero: -3.9 gives -3.
    if (!std::isfinite(real) || std::fabs(real) >= 9.2e18)
        return Conversion::FueraDeRango;
    *v = qint64(real);
    return Conversion::Bien;
}

Conversion RealDeCelda(const Celda& c, double* v)
{
    switch (c.tipo) {
    case Celda::Entero: *v = double(c.entero); return Conversion::Bien;
    case Celda::Real: *v = c.real; return Conversion::Bien;
    case Celda::Texto: {
        bool ok = false;
        *v = QByteArray(c.bytes, c.largo).trimmed().toDouble(&ok);
        return ok ? Conversion::Bien : Conversion::Invalida;
    }
    default: return Conversion::Restringida;
    }
}

Conversion FechaDeCelda(const Celda& c, Servidor::FechaHora* f)
{
    // Dates are kept as ISO text, so a number is refused even when the column is a date column.
    if (c.tipo != Celda::Texto)
        return Conversion::Restringida;
    const auto leida = Servidor::LeerIso(QByteArrayView(c.bytes, c.largo));
    if (!leida)
        return Conversion::Invalida;
    *f = *leida;
    return Conversion::Bien;
}

// Gives character or binary data piece by piece, as SQLGetData does.
short EntregarBytes(Local::Sentencia* s, qint64& leido, const char* datos, qsizetype largo, bool conNul, void* valor,
                    Len bufLen, Len* indicador)
{
    // `leido` must be 0 or more here: the -1 of a finished value would make the rest one byte too
    // long. A caller has to check for it first.
    const qsizetype resto = largo - qsizetype(leido);
    // The indicator tells what was left before this piece, not what is copied now. Ten characters
    // read with bufLen 4 and a NUL come as 3, 3, 3 and 1, with indicators 10, 7, 4 and 1; only the
    // last call returns SQL_SUCCESS.
    if (indicador)
        *indicador = resto;
    const Len espacio = bufLen - (conNul ? 1 : 0);
    // Without room for even the NUL the call only asks for the length. `leido` does not move, so
    // the next call starts at the same byte; an empty value has nothing left to give and counts as
    // finished.
    if (!valor || espacio < 0) {
        if (resto == 0)
            leido = -1;
        return resto == 0 ? SQL_SUCCESS : s->diagnosticos.Agregar("01004", "String data, right truncated",
                                                                     SQL_SUCCESS_WITH_INFO);
    }
    const qsizetype n = std::min<qsizetype>(resto, espacio);
    auto* destino = static_cast<char*>(valor);
    if (n > 0)  // an empty value may have no bytes at all
        std::memcpy(destino, datos + leido, size_t(n));
    if (conNul)
        destino[n] = '\0';
    if (n < resto) {
        leido += n;
        return s->diagnosticos.Agregar("01004", "String data, right truncated", SQL_SUCCESS_WITH_INFO);
    }
    leido = -1;
    return SQL_SUCCESS;
}

// Agregar returns SQL_ERROR by default, so each case queues its message and yields the return code
// in one step.
short FallaConversion(Local::Sentencia* s, Conversion c)
{
    switch (c) {
    case Conversion::Restringida: return s->diagnosticos.Agregar("07006", "Restricted data type attribute violation");
    case Conversion::Invalida:
        return s->diagnosticos.Agregar("22018", "Invalid character value for cast");
    case Conversion::FueraDeRango: return s->diagnosticos.Agregar("22003", "Numeric value out of range");
    case Conversion::Bien: break;
    }
    return SQL_SUCCESS;
}

// The cell as the characters a driver gives for its column's type, written
// into `conversion` (TextoDeCelda below gives the text that needs none).
QByteArrayView TextoConvertido(QByteArray& conversion, const Celda& celda, const Columna& columna)
{
    switch (celda.tipo) {
    case Celda::Entero:
    case Celda::Real:
        // The buffer is first made as long as a number can get, then cut to the length
        // EscribirNumero reports.
        conversion.resize(Servidor::kLargoNumero);
        conversion.resize(Servidor::EscribirNumero(celda, columna, conversion.data()));
        return conversion;
    case Celda::Binario:
        // Each byte becomes two upper-case digits: the bytes 0A FF give "0AFF".
        conversion = QByteArray(celda.bytes, celda.largo).toHex().toUpper();
        return conversion;
    case Celda::Texto:
    case Celda::Nulo:
        break;
    }
    const char* bytes = celda.bytes;
    const qsizetype largo = celda.largo;
    if (EsTipoFecha(columna.tipoSql)) {
        // A text in a date column that LeerIso cannot read falls through and is given with its
        // stored characters, not as an error.
        if (const auto f = Servidor::LeerIso(QByteArrayView(bytes, largo))) {
            conversion = FechaComoTexto(*f, columna);
            return conversion;
        }
    }
    const bool ascii = EsAscii(bytes, largo);
    // This result points into the cell and leaves `conversion` untouched, so it lasts as long as
    // the result set. The other returns last only until `conversion` is written again.
    if (ascii && largo >= columna.relleno)
        return QByteArrayView(bytes, largo);
    if (ascii)
        conversion = QByteArray(bytes, largo);
    else
        Plataforma::Utf8ACp1252(bytes, largo, conversion);
    // Padding is measured after the conversion, because `relleno` counts bytes of the code page.
    // With a padding of 5, "año" is 4 bytes in UTF-8 but 3 here, and gets two spaces.
    if (conversion.size() < columna.relleno)
        conversion.append(QByteArray(columna.relleno - conversion.size(), ' '));
    return conversion;
}

// A text given as it is stored when it is ASCII: not a date's, and as long
// as its column pads to.
inline bool TalCualSiAscii(const Celda& celda, const Columna& columna)
{
    // Only half of the test: the caller must also know that the text is ASCII. For other text
    // `largo` counts UTF-8 bytes, which can reach `relleno` while the converted text still falls
    // short.
    return celda.tipo == Celda::Texto && !EsTipoFecha(columna.tipoSql) && celda.largo >= columna.relleno;
}

// The same, pointing into the result set for a text that needs no conversion.
inline QByteArrayView TextoDeCelda(QByteArray& conversion, const Celda& celda, const Columna& columna)
{
    // The cheap test goes first, so the bytes are scanned only when the answer can matter.
    if (TalCualSiAscii(celda, columna) && EsAscii(celda.bytes, celda.largo))
        return QByteArrayView(celda.bytes, celda.largo);
    return TextoConvertido(conversion, celda, columna);
}

// Converts through 64 bits and then checks against T, so a value that does not fit is never cut
// silently: 40000 asked for as a 16-bit integer gives 22003 and leaves the buffer and the
// indicator as they were. A null `valor` still gets the check and the size.
template <typename T>
short EscribirEntero(Local::Sentencia* s, const Celda& celda, void* valor, Len* indicador)
{
    qint64 v = 0;
    Conversion c = EnteroDeCelda(celda, &v);
    if (c == Conversion::Bien && (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()))
        c = Conversion::FueraDeRango;
    if (c != Conversion::Bien)
        return FallaConversion(s, c);
    if (valor)
        *static_cast<T*>(valor) = T(v);
    if (indicador)
        *indicador = sizeof(T);
    return SQL_SUCCESS;
}

// Takes integer and real cells and text that reads as a number; a binary cell gives 07006. As with
// integers, nothing is written when the conversion fails.
template <typename T>
short EscribirReal(Local::Sentencia* s, const Celda& celda, void* valor, Len* indicador)
{
    double v = 0;
    const Conversion c = RealDeCelda(celda, &v);
    if (c != Conversion::Bien)
        return FallaConversion(s, c);
    if (valor)
        *static_cast<T*>(valor) = T(v);
    if (indicador)
        *indicador = sizeof(T);
    return SQL_SUCCESS;
}

// The C type alone decides which part is given: a full timestamp read as a date loses its time
// without a warning. The old and the TYPE_ codes share a branch, and whatever is neither date nor
// time gets the whole timestamp.
short EscribirFecha(Local::Sentencia* s, const Celda& celda, short cType, void* valor, Len* indicador)
{
    Servidor::FechaHora f;
    const Conversion c = FechaDeCelda(celda, &f);
    if (c != Conversion::Bien)
        return FallaConversion(s, c);
    Len tamano = 0;
    if (cType == CTipo::DATE || cType == CTipo::TYPE_DATE) {
        const FechaOdbc v{std::int16_t(f.anio), std::uint16_t(f.mes), std::uint16_t(f.dia)};
        if (valor)
            std::memcpy(valor, &v, sizeof v);
        tamano = sizeof v;
    } else if (cType == CTipo::TIME || cType == CTipo::TYPE_TIME) {
        const HoraOdbc v{std::uint16_t(f.hora), std::uint16_t(f.minuto), std::uint16_t(f.segundo)};
        if (valor)
            std::memcpy(valor, &v, sizeof v);
        tamano = sizeof v;
    } else {
        // ODBC counts the fraction in billionths of a second, hence the factor: 250 milliseconds
        // become 250000000.
        const FechaHoraOdbc v{std::int16_t(f.anio), std::uint16_t(f.mes),    std::uint16_t(f.dia),
                              std::uint16_t(f.hora), std::uint16_t(f.minuto), std::uint16_t(f.segundo),
                              std::uint32_t(f.milisegundo) * 1000000u};
        if (valor)
            std::memcpy(valor, &v, sizeof v);
        tamano = sizeof v;
    }
    if (indicador)
        *indicador = tamano;
    return SQL_SUCCESS;
}

} // namespace OdbcLocal_ConversionesInterno
} // namespace

bool Local::CopiarTexto(const QByteArray& texto, char* destino, Len maximo)
{
    // With no buffer nothing is copied, and the text counts as cut unless it is empty. Otherwise
    // one byte is kept for the NUL: "abcdef" with a maximum of 4 gives "abc" and true.
    if (!destino || maximo <= 0)
        return !texto.isEmpty();
    const Len n = std::min<Len>(texto.size(), maximo - 1);
    if (n > 0)
        std::memcpy(destino, texto.constData(), size_t(n));
    destino[n] = '\0';
    return n < texto.size();
}

QByteArray Local::Cp1252DeUtf8(const char* p, qsizetype n)
{
    QByteArray texto;
    // ASCII bytes are the same in both encodings, so they are copied without the conversion.
    if (Plataforma::EsAscii(p, n))
        texto = QByteArray(p, n);
    else
        Plataforma::Utf8ACp1252(p, n, texto);
    return texto;
}

// Needs a current result set, a fetched row and one `leido` entry per column. Each value ends
// either lent, with its column marked as wholly given, or declined, with its column still at 0 for
// GetData to read.
void Local::PrestarFila(Sentencia* s, ValorPrestado* valores, int cantidad)
{
    using namespace OdbcLocal_ConversionesInterno;
    const Servidor::ConjuntoResultados& r = *s->actual;
    const auto columnas = qsizetype(r.columnas.size());
    // Every lent text that is converted needs a buffer of its own, since all of them must stay
    // valid together; sharing `conversion` would let each one overwrite the last. The vector only
    // grows, so later rows reuse the buffers.
    if (s->prestados.size() < size_t(cantidad))
        s->prestados.resize(size_t(cantidad));
    const Celda* const fila = r.Fila(s->fila);
    qint64* const leidos = s->leido.data();
    for (int i = 0; i < cantidad; ++i) {
        ValorPrestado& v = valores[i];
        v.prestado = false;
        v.ascii = false;
        // Columns count from 1. One already read, even in part, is declined so that no data is
        // given twice; the same column asked for twice in one call is lent only the first time.
        const qsizetype c = qsizetype(v.columna) - 1;
        if (c < 0 || c >= columnas || leidos[c] != 0)
            continue;
        const Celda& celda = fila[c];
        const Columna& col = r.columnas[size_t(c)];
        if (celda.tipo == Celda::Nulo) {
            v.caracteres = nullptr;
            v.largo = SQL_NULL_DATA;
        } else if (v.cType == CTipo::CHAR) {
            // The server told a text's class when it kept it.
            const bool talCual = TalCualSiAscii(celda, col);
            // The class bits spare a scan of the bytes for each row. They describe the stored
            // text, so they count only when that text is given unchanged or merely changes
            // encoding, not for dates or padded values.
            const bool ascii = talCual && (celda.clase & Celda::Ascii) != 0;
            const QByteArrayView texto = ascii ? QByteArrayView(celda.bytes, celda.largo)
                                               : TextoConvertido(s->prestados[size_t(i)], celda, col);
            // A text longer than the caller takes is declined whole, never cut; GetData can then
            // give it in pieces.
            if (texto.size() > v.maximo)
                continue;
            v.caracteres = texto.isNull() ? "" : texto.data();   // an empty value is not a NULL
            v.largo = texto.size();
            v.sinControles = talCual && (celda.clase & Celda::SinControles) != 0;
            v.ascii = ascii;
        } else if ((v.cType == CTipo::LONG || v.cType == CTipo::SLONG) && celda.tipo == Celda::Entero
                   && celda.entero == std::int32_t(celda.entero)) {
            // The common numbers, without the general conversion.
            const auto entero = std::int32_t(celda.entero);
            // Only integers that survive the cast to 32 bits get here. 3000000000 does not: it
            // goes to the general branch, fails there as out of range and is declined.
            std::memcpy(v.valor, &entero, sizeof entero);
            v.largo = sizeof entero;
        } else if (v.cType == CTipo::DOUBLE && (celda.tipo == Celda::Real || celda.tipo == Celda::Entero)) {
            const double real = celda.tipo == Celda::Real ? celda.real : double(celda.entero);
            std::memcpy(v.valor, &real, sizeof real);
            v.largo = sizeof real;
        } else if (v.cType == CTipo::BINARY) {
            continue;
        } else {
            // A value that does not convert is left to GetData, with its message.
            const std::size_t mensajes = s->diagnosticos.cola.size();
            short rc = SQL_SUCCESS;
            switch (v.cType) {
            case CTipo::LONG:
            case CTipo::SLONG: rc = EscribirEntero<std::int32_t>(s, celda, v.valor, &v.largo); break;
            case CTipo::DOUBLE: rc = EscribirReal<double>(s, celda, v.valor, &v.largo); break;
            default: {
                // A local count stands in for the column's own, so a value that fails or does not
                // fit leaves the column unread.
                qint64 entregado = 0;
                rc = EntregarValor(s, celda, col, v.cType, v.valor, Len(sizeof v.valor), &v.largo, entregado);
            }
            }
            if (rc != SQL_SUCCESS) {
                // Drops the messages this attempt queued; otherwise the caller would find an error
                // for a read it never made, and again when GetData repeats it.
                s->diagnosticos.cola.resize(mensajes);
                continue;
            }
        }
        v.prestado = true;
        leidos[c] = -1;
    }
}

// Character and binary data return directly, because EntregarBytes keeps `leido` itself. The text
// is converted anew for each piece and `leido` is an offset into that result, so the conversion
// must give the same bytes each time.
short Local::EntregarValor(Sentencia* s, const Servidor::Celda& celda, const Servidor::Columna& col, short cType,
                           void* valor, Len bufLen, Len* indicador, qint64& leido)
{
    using namespace OdbcLocal_ConversionesInterno;
    short rc = SQL_SUCCESS;
    switch (cType) {
    case CTipo::CHAR: {
        const QByteArrayView texto = TextoDeCelda(s->conversion, celda, col);
        return EntregarBytes(s, leido, texto.data(), texto.size(), true, valor, bufLen, indicador);
    }
    case CTipo::BINARY: {
        // Numbers have no binary form here and give 07006. A text does: its characters in the
        // client's code page, without a NUL.
        if (celda.tipo != Celda::Binario && celda.tipo != Celda::Texto)
            return FallaConversion(s, Conversion::Restringida);
        const QByteArrayView datos = celda.tipo == Celda::Binario
                                       ? QByteArrayView(celda.bytes, celda.largo)
                                       : TextoDeCelda(s->conversion, celda, col);
        return EntregarBytes(s, leido, datos.data(), datos.size(), false, valor, bufLen, indicador);
    }
    case CTipo::LONG:
    case CTipo::SLONG: rc = EscribirEntero<std::int32_t>(s, celda, valor, indicador); break;
    case CTipo::SHORT: rc = EscribirEntero<std::int16_t>(s, celda, valor, indicador); break;
    case CTipo::FLOAT: rc = EscribirReal<float>(s, celda, valor, indicador); break;
    case CTipo::DOUBLE: rc = EscribirReal<double>(s, celda, valor, indicador); break;
    case CTipo::DATE:
    case CTipo::TIME:
    case CTipo::TIMESTAMP:
    case CTipo::TYPE_DATE:
    case CTipo::TYPE_TIME:
    case CTipo::TYPE_TIMESTAMP: rc = EscribirFecha(s, celda, cType, valor, indicador); break;
    default: return s->diagnosticos.Agregar("HY003", "Program type out of range");
    }
    // After a failure `leido` stays as it was, so the same column can still be read as another
    // type.
    if (rc == SQL_SUCCESS)
        leido = -1;
    return rc;
}

} // namespace Db
