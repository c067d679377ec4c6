/*
 * Passes the calls of the Odbc interface on to the system's driver manager, turning text between
 * the callers' Windows-1252 and the driver's UTF-8 where the platform needs it. Most methods only
 * forward; GetData, DescribeCol, DriverConnect and Error also convert what comes back. Estado
 * holds, per statement handle, the text being read in pieces and a mark for a truncation made here
 * rather than by the driver. GetData and DescribeCol set that mark, Error uses it up, and the
 * other calls on a statement clear both, so Error must come right after the call it asks about.
 */
#include "OdbcNativo.h"

#include <QByteArray>
#include <QString>
#include <cstring>
#include <unordered_map>

#include "platform/Cp1252.h"

// The driver manager's headers define the ODBC names as macros; this file is
// kept out of unity batches (CMakeLists.txt) so they reach no other file.

#include <cstddef>
#include <sql.h>
#include <sqlext.h>

namespace Db {

// Pointers to these types are cast and handed to the driver, which writes through them; a
// different size would overwrite neighbouring memory.
static_assert(sizeof(Len) == sizeof(SQLLEN) && sizeof(ULen) == sizeof(SQLULEN));
static_assert(sizeof(std::int32_t) == sizeof(SQLINTEGER));
static_assert(sizeof(Handle) == sizeof(SQLHANDLE));

// The driver fills the caller's structure directly, so it must match byte for byte. The offsets
// are checked as well, since two swapped fields would leave the size equal.
static_assert(sizeof(FechaOdbc) == sizeof(DATE_STRUCT));
static_assert(offsetof(FechaOdbc, year) == offsetof(DATE_STRUCT, year));
static_assert(offsetof(FechaOdbc, month) == offsetof(DATE_STRUCT, month));
static_assert(offsetof(FechaOdbc, day) == offsetof(DATE_STRUCT, day));

static_assert(sizeof(HoraOdbc) == sizeof(TIME_STRUCT));
static_assert(offsetof(HoraOdbc, hour) == offsetof(TIME_STRUCT, hour));
static_assert(offsetof(HoraOdbc, minute) == offsetof(TIME_STRUCT, minute));
static_assert(offsetof(HoraOdbc, second) == offsetof(TIME_STRUCT, second));

static_assert(sizeof(FechaHoraOdbc) == sizeof(TIMESTAMP_STRUCT));
static_assert(offsetof(FechaHoraOdbc, year) == offsetof(TIMESTAMP_STRUCT, year));
static_assert(offsetof(FechaHoraOdbc, month) == offsetof(TIMESTAMP_STRUCT, month));
static_assert(offsetof(FechaHoraOdbc, day) == offsetof(TIMESTAMP_STRUCT, day));
static_assert(offsetof(FechaHoraOdbc, hour) == offsetof(TIMESTAMP_STRUCT, hour));
static_assert(offsetof(FechaHoraOdbc, minute) == offsetof(TIMESTAMP_STRUCT, minute));
static_assert(offsetof(FechaHoraOdbc, second) == offsetof(TIMESTAMP_STRUCT, second));
static_assert(offsetof(FechaHoraOdbc, fraction) == offsetof(TIMESTAMP_STRUCT, fraction));

} // namespace Db

namespace OdbcNativoInterno {

using Db::Len;

#ifdef _WIN32
constexpr bool kUtf8 = false;
#else
// When false, the conversions below are plain copies and GetData leaves the pieces to the driver.
constexpr bool kUtf8 = true;
#endif

SQLCHAR* Bytes(char* p) { return reinterpret_cast<SQLCHAR*>(p); }
// ODBC declares even its input texts as non-const pointers, hence the const_cast.
SQLCHAR* Bytes(const char* p) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(p)); }
SQLLEN* Largo(Len* p) { return reinterpret_cast<SQLLEN*>(p); }

using Plataforma::EsAscii;

// Windows-1252 bytes as the driver's text, and back.
QByteArray AlDriver(const char* p, qsizetype n)
{
    if (!kUtf8 || EsAscii(p, n))
        return QByteArray(p, n);
    QByteArray utf8;
    Plataforma::Cp1252AUtf8(p, n, utf8);
    return utf8;
}

QByteArray DelDriver(const char* p, qsizetype n)
{
    // The result can be shorter than the input, as "ñ" goes from two bytes to one, so lengths for
    // the caller are taken after this step.
    if (!kUtf8 || EsAscii(p, n))
        return QByteArray(p, n);
    return Plataforma::ACp1252(QString::fromUtf8(p, n));
}

qsizetype LargoTexto(const char* texto, Len largo)
{
    // SQL_NTS stands for a NUL-terminated text, measured here; any other length is used as given,
    // and the text then needs no NUL.
    return largo == SQL_NTS ? qsizetype(std::strlen(texto)) : qsizetype(largo);
}

// Copies a text into a caller's buffer as a driver does: NUL-terminated and
// cut to fit; true when cut.
bool Copiar(const QByteArray& texto, char* destino, Len capacidad)
{
    if (!destino || capacidad <= 0)
        return !texto.isEmpty();
    const qsizetype n = std::min<qsizetype>(texto.size(), qsizetype(capacidad - 1));
    if (n > 0)
        std::memcpy(destino, texto.constData(), size_t(n));
    destino[n] = '\0';
    return n < texto.size();
}

// Stops at the capacity when there is no NUL, so it never reads past the buffer.
QByteArray HastaNul(const char* p, qsizetype capacidad) { return QByteArray(p, qsizetype(strnlen(p, size_t(capacidad)))); }

} // namespace OdbcNativoInterno

namespace Db {

// Holds at most one value per statement, the column being read; reading the text of another column
// replaces it.
struct OdbcNativo::Estado {
    // A character value of the current row, converted whole.
    struct Valor {
        unsigned short columna = 0;
        QByteArray bytes;
        qsizetype entregados = 0;
        bool empezado = false;  // a piece was handed out: the next read after the last answers no data
    };
    std::unordered_map<Handle, Valor> valores;
    // Statements whose last call cut a text: their next message is the truncation.
    std::unordered_map<Handle, bool> cortados;

    // Any call on the statement but a further piece of the same value.
    void Olvidar(Handle hstmt)
    {
        valores.erase(hstmt);
        cortados.erase(hstmt);
    }
};

OdbcNativo::OdbcNativo() : d(std::make_unique<Estado>()) { }

// Defined here, where Estado is complete, so that unique_ptr can delete it.
OdbcNativo::~OdbcNativo() = default;

short OdbcNativo::AllocEnv(Handle* henv) { return SQLAllocEnv(henv); }

short OdbcNativo::AllocConnect(Handle henv, Handle* hdbc) { return SQLAllocConnect(henv, hdbc); }

short OdbcNativo::DriverConnect(Handle hdbc, std::uintptr_t hwnd, const char* connIn, short connInLen,
                                char* connOut, short connOutMax, short* connOutLen, unsigned short completion)
{
    using namespace OdbcNativoInterno;
    const QByteArray texto = AlDriver(connIn, LargoTexto(connIn, connInLen));
    // Room for the completed text as the driver writes it, before it is converted.
    QByteArray completo(connOut && connOutMax > 0 ? qsizetype(connOutMax) * 4 + 1 : 0, '\0');
    SQLSMALLINT largo = 0;
    const short rc = SQLDriverConnect(hdbc, reinterpret_cast<SQLHWND>(hwnd), Bytes(texto.constData()),
                                      SQLSMALLINT(texto.size()), completo.isEmpty() ? nullptr : Bytes(completo.data()),
                                      SQLSMALLINT(completo.size()), &largo, completion);
    const QByteArray salida = DelDriver(completo.constData(), HastaNul(completo.constData(), completo.size()).size());
    Copiar(salida, connOut, connOutMax);
    // With a buffer this is the full length of the converted text, even when Copiar cut it;
    // without one it is the driver's own count, in the driver's encoding.
    if (connOutLen)
        *connOutLen = completo.isEmpty() ? largo : short(salida.size());
    return rc;
}

short OdbcNativo::AllocStmt(Handle hdbc, Handle* hstmt) { return SQLAllocStmt(hdbc, hstmt); }

short OdbcNativo::SetConnectOption(Handle hdbc, unsigned short option, std::uint64_t value)
{
    return SQLSetConnectOption(hdbc, option, static_cast<SQLULEN>(value));
}

short OdbcNativo::FreeStmt(Handle hstmt, unsigned short option)
{
    // Done before the handle goes: the driver manager may give the same value to a new statement,
    // which would otherwise find the old text waiting.
    d->Olvidar(hstmt);
    return SQLFreeStmt(hstmt, option);
}

short OdbcNativo::Disconnect(Handle hdbc) { return SQLDisconnect(hdbc); }

short OdbcNativo::FreeConnect(Handle hdbc) { return SQLFreeConnect(hdbc); }

short OdbcNativo::FreeEnv(Handle henv) { return SQLFreeEnv(henv); }

short OdbcNativo::BindParameter(Handle hstmt, unsigned short numero, short ioType, short cType, short sqlType,
                                ULen colSize, short scale, void* valor, Len bufLen, Len* indicador)
{
    d->Olvidar(hstmt);
    // The driver keeps both pointers and reads them when the statement is executed, so the
    // caller's buffers must live until then.
    return SQLBindParameter(hstmt, numero, ioType, cType, sqlType, colSize, scale, valor, bufLen,
                            OdbcNativoInterno::Largo(indicador));
}

short OdbcNativo::ExecDirect(Handle hstmt, const char* texto, Len largo)
{
    using namespace OdbcNativoInterno;
    d->Olvidar(hstmt);
    const QByteArray sql = AlDriver(texto, LargoTexto(texto, largo));
    // The length passed is that of the converted text: "año" has 3 bytes from the caller and 4 in
    // UTF-8.
    return SQLExecDirect(hstmt, Bytes(sql.constData()), static_cast<SQLINTEGER>(sql.size()));
}

short OdbcNativo::NumResultCols(Handle hstmt, short* columnas)
{
    d->Olvidar(hstmt);
    return SQLNumResultCols(hstmt, columnas);
}

short OdbcNativo::DescribeCol(Handle hstmt, unsigned short columna, char* nombre, short nombreMax,
                              short* nombreLargo, short* sqlType, ULen* colSize, short* decimales,
                              short* nullable)
{
    using namespace OdbcNativoInterno;
    d->Olvidar(hstmt);
    // A Windows-1252 character takes up to three bytes in UTF-8, as "€" does, so the driver gets
    // more room than the caller: 31 bytes become 125.
    QByteArray crudo(nombre && nombreMax > 0 ? qsizetype(nombreMax) * 4 + 1 : 0, '\0');
    SQLSMALLINT largo = 0;
    const short rc = SQLDescribeCol(hstmt, columna, crudo.isEmpty() ? nullptr : Bytes(crudo.data()),
                                    SQLSMALLINT(crudo.size()), &largo, sqlType,
                                    reinterpret_cast<SQLULEN*>(colSize), decimales, nullable);
    // Without a name buffer, or after a failure, there is nothing to convert, and the driver's
    // length and code go back as they are.
    if (crudo.isEmpty() || !SQL_SUCCEEDED(rc)) {
        if (nombreLargo)
            *nombreLargo = largo;
        return rc;
    }
    const QByteArray texto = DelDriver(crudo.constData(), HastaNul(crudo.constData(), crudo.size()).size());
    if (nombreLargo)
        *nombreLargo = short(texto.size());
    // The driver had room and saw no cut, so it has no message for this one. With nombreMax 4,
    // "codigo" comes back as "cod" with length 6, and the mark lets Error answer 01004.
    if (!Copiar(texto, nombre, nombreMax))
        return rc;
    d->cortados[hstmt] = true;
    return SQL_SUCCESS_WITH_INFO;
}

short OdbcNativo::ColAttributes(Handle hstmt, unsigned short columna, unsigned short campo, void* texto,
                                short textoMax, short* textoLargo, Len* numero)
{
    // Only numeric fields are asked for.
    d->Olvidar(hstmt);
    return SQLColAttributes(hstmt, columna, campo, texto, textoMax, textoLargo, OdbcNativoInterno::Largo(numero));
}

short OdbcNativo::Fetch(Handle hstmt)
{
    d->Olvidar(hstmt);
    return SQLFetch(hstmt);
}

short OdbcNativo::GetData(Handle hstmt, unsigned short columna, short cType, void* valor, Len bufLen,
                          Len* indicador)
{
    using namespace OdbcNativoInterno;
    if (!kUtf8 || cType != CTipo::CHAR) {
        // Reading the column in another way drops a half-read text.
        d->Olvidar(hstmt);
        return SQLGetData(hstmt, columna, cType, valor, bufLen, Largo(indicador));
    }
    // The mark belongs to the piece before this one; this call sets it again if it cuts too.
    d->cortados.erase(hstmt);
    auto it = d->valores.find(hstmt);
    if (it == d->valores.end() || it->second.columna != columna) {
        // The whole value from the driver, then converted: a character is never split.
        d->valores.erase(hstmt);
        QByteArray utf8;
        char trozo[64 * 1024];
        for (;;) {
            SQLLEN leido = 0;
            const short rc = SQLGetData(hstmt, columna, SQL_C_CHAR, trozo, SQLLEN(sizeof trozo), &leido);
            // No data after some chunks is simply the end of the value. With nothing gathered it
            // is the answer for the caller, and the next test returns it.
            if (rc == SQL_NO_DATA && !utf8.isEmpty())
                break;
            // A NULL leaves no entry behind: the caller gets the indicator and the driver's code.
            if (!SQL_SUCCEEDED(rc) || leido == SQL_NULL_DATA) {
                if (indicador && SQL_SUCCEEDED(rc))
                    *indicador = SQL_NULL_DATA;
                return rc;
            }
            // The driver reports what was left before the chunk, or SQL_NO_TOTAL, so a count that
            // reaches the buffer size means a full chunk: 65535 bytes and a NUL. A value of 100000
            // bytes comes as 65535 and then 34465.
            const bool lleno = leido == SQL_NO_TOTAL || leido >= SQLLEN(sizeof trozo);
            utf8.append(trozo, lleno ? qsizetype(sizeof trozo - 1) : qsizetype(leido));
            if (rc == SQL_SUCCESS || !lleno)
                break;
        }
        it = d->valores.emplace(hstmt, Estado::Valor{columna, DelDriver(utf8.constData(), utf8.size())}).first;
    }
    Estado::Valor& v = it->second;
    const qsizetype resto = v.bytes.size() - v.entregados;
    // `empezado` tells an empty value not yet read, which must succeed once with length 0, from
    // one already given to its end.
    if (v.empezado && resto == 0)
        return SQL_NO_DATA;
    v.empezado = true;
    if (indicador)
        *indicador = resto;
    // A call without room only asks for the length: `entregados` does not move, so the text can
    // still be read from the same place.
    if (!valor || bufLen <= 0) {
        if (resto == 0)
            return SQL_SUCCESS;
        d->cortados[hstmt] = true;
        return SQL_SUCCESS_WITH_INFO;
    }
    // Five characters with bufLen 4 come as 3 and 2, with indicators 5 and 2. The entry stays
    // after the last piece, so a third call answers SQL_NO_DATA instead of asking the driver
    // again.
    const qsizetype n = std::min<qsizetype>(resto, qsizetype(bufLen - 1));
    auto* destino = static_cast<char*>(valor);
    if (n > 0)
        std::memcpy(destino, v.bytes.constData() + v.entregados, size_t(n));
    destino[n] = '\0';
    v.entregados += n;
    if (n == resto)
        return SQL_SUCCESS;
    d->cortados[hstmt] = true;
    return SQL_SUCCESS_WITH_INFO;
}

short OdbcNativo::MoreResults(Handle hstmt)
{
    d->Olvidar(hstmt);
    return SQLMoreResults(hstmt);
}

short OdbcNativo::Error(Handle henv, Handle hdbc, Handle hstmt, char* estado, std::int32_t* nativo, char* mensaje,
                        short mensajeMax, short* mensajeLargo)
{
    using namespace OdbcNativoInterno;
    QByteArray texto;
    short rc = SQL_SUCCESS;
    // Erasing uses up the mark, so the truncation is told once and the next call goes to the
    // driver.
    if (hstmt && d->cortados.erase(hstmt)) {
        // The truncation this seam made itself when it handed out a piece.
        Copiar("01004", estado, 6);
        if (nativo)
            *nativo = 0;
        texto = "String data, right truncated";
    } else {
        char crudo[4096] = {};
        SQLSMALLINT largo = 0;
        // The driver writes the state straight into `estado`, which needs room for five characters
        // and the NUL.
        rc = SQLError(henv, hdbc, hstmt, Bytes(estado), reinterpret_cast<SQLINTEGER*>(nativo), Bytes(crudo),
                      SQLSMALLINT(sizeof crudo), &largo);
        // SQL_NO_DATA passes through here and tells the caller that no messages are left.
        if (!SQL_SUCCEEDED(rc))
            return rc;
        const QByteArray leido = HastaNul(crudo, sizeof crudo);
        texto = DelDriver(leido.constData(), leido.size());
    }
    // The length before any cut, so the caller can see how much room the whole message needs.
    if (mensajeLargo)
        *mensajeLargo = short(texto.size());
    return Copiar(texto, mensaje, mensajeMax) ? SQL_SUCCESS_WITH_INFO : rc;
}

short OdbcNativo::Transact(Handle henv, Handle hdbc, unsigned short tipo)
{
    return SQLTransact(henv, hdbc, tipo);
}

} // namespace Db
