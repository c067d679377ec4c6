#include "OdbcNativo.h"

// The driver manager's headers define the ODBC names as macros; this file is
// kept out of unity batches (CMakeLists.txt) so they reach no other file.

#include <cstddef>
#include <sql.h>
#include <sqlext.h>

namespace Db {

static_assert(sizeof(Len) == sizeof(SQLLEN) && sizeof(ULen) == sizeof(SQLULEN));
static_assert(sizeof(std::int32_t) == sizeof(SQLINTEGER));
static_assert(sizeof(Handle) == sizeof(SQLHANDLE));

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

namespace {
SQLCHAR* Bytes(char* p) { return reinterpret_cast<SQLCHAR*>(p); }
SQLCHAR* Bytes(const char* p) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(p)); }
SQLLEN* Largo(Len* p) { return reinterpret_cast<SQLLEN*>(p); }
} // namespace

short OdbcNativo::AllocEnv(Handle* henv) { return SQLAllocEnv(henv); }

short OdbcNativo::AllocConnect(Handle henv, Handle* hdbc) { return SQLAllocConnect(henv, hdbc); }

short OdbcNativo::DriverConnect(Handle hdbc, std::uintptr_t hwnd, const char* connIn,
                                short connInLen, char* connOut, short connOutMax, short* connOutLen,
                                unsigned short completion)
{
    return SQLDriverConnect(hdbc, reinterpret_cast<SQLHWND>(hwnd), Bytes(connIn), connInLen,
                            Bytes(connOut), connOutMax, connOutLen, completion);
}

short OdbcNativo::AllocStmt(Handle hdbc, Handle* hstmt) { return SQLAllocStmt(hdbc, hstmt); }

short OdbcNativo::SetConnectOption(Handle hdbc, unsigned short option, std::uint64_t value)
{
    return SQLSetConnectOption(hdbc, option, static_cast<SQLULEN>(value));
}

short OdbcNativo::FreeStmt(Handle hstmt, unsigned short option)
{
    return SQLFreeStmt(hstmt, option);
}

short OdbcNativo::Disconnect(Handle hdbc) { return SQLDisconnect(hdbc); }

short OdbcNativo::FreeConnect(Handle hdbc) { return SQLFreeConnect(hdbc); }

short OdbcNativo::FreeEnv(Handle henv) { return SQLFreeEnv(henv); }

short OdbcNativo::BindParameter(Handle hstmt, unsigned short numero, short ioType, short cType,
                                short sqlType, ULen colSize, short scale, void* valor, Len bufLen,
                                Len* indicador)
{
    return SQLBindParameter(hstmt, numero, ioType, cType, sqlType, colSize, scale, valor, bufLen,
                            Largo(indicador));
}

short OdbcNativo::ExecDirect(Handle hstmt, const char* texto, Len largo)
{
    return SQLExecDirect(hstmt, Bytes(texto), static_cast<SQLINTEGER>(largo));
}

short OdbcNativo::NumResultCols(Handle hstmt, short* columnas)
{
    return SQLNumResultCols(hstmt, columnas);
}

short OdbcNativo::DescribeCol(Handle hstmt, unsigned short columna, char* nombre, short nombreMax,
                              short* nombreLargo, short* sqlType, ULen* colSize, short* decimales,
                              short* nullable)
{
    return SQLDescribeCol(hstmt, columna, Bytes(nombre), nombreMax, nombreLargo, sqlType,
                          reinterpret_cast<SQLULEN*>(colSize), decimales, nullable);
}

short OdbcNativo::ColAttributes(Handle hstmt, unsigned short columna, unsigned short campo,
                                void* texto, short textoMax, short* textoLargo, Len* numero)
{
    return SQLColAttributes(hstmt, columna, campo, texto, textoMax, textoLargo, Largo(numero));
}

short OdbcNativo::Fetch(Handle hstmt) { return SQLFetch(hstmt); }

short OdbcNativo::GetData(Handle hstmt, unsigned short columna, short cType, void* valor,
                          Len bufLen, Len* indicador)
{
    return SQLGetData(hstmt, columna, cType, valor, bufLen, Largo(indicador));
}

short OdbcNativo::MoreResults(Handle hstmt) { return SQLMoreResults(hstmt); }

short OdbcNativo::Error(Handle henv, Handle hdbc, Handle hstmt, char* estado, std::int32_t* nativo,
                        char* mensaje, short mensajeMax, short* mensajeLargo)
{
    return SQLError(henv, hdbc, hstmt, Bytes(estado), reinterpret_cast<SQLINTEGER*>(nativo),
                    Bytes(mensaje), mensajeMax, mensajeLargo);
}

} // namespace Db
