#pragma once
// The narrow ODBC seam: every database call of the program goes through this
// interface, shaped like the ODBC 2 calls it forwards to. Implementations:
// OdbcNativo (unixODBC / the platform driver manager) and OdbcLocal (the
// embedded server). Tests add scripted doubles.

#include <cstdint>

namespace Db {

using Handle = void*;          // SQLHANDLE
using Len = std::int64_t;      // SQLLEN
using ULen = std::uint64_t;    // SQLULEN

// Return codes
constexpr short SQL_SUCCESS = 0;
constexpr short SQL_SUCCESS_WITH_INFO = 1;
constexpr short SQL_NO_DATA = 100;
constexpr short SQL_ERROR = -1;
constexpr short SQL_INVALID_HANDLE = -2;

inline bool Exito(short rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Handle kinds
constexpr short SQL_HANDLE_ENV = 1;
constexpr short SQL_HANDLE_DBC = 2;
constexpr short SQL_HANDLE_STMT = 3;

// SQLFreeStmt options
constexpr unsigned short SQL_CLOSE = 0;
constexpr unsigned short SQL_DROP = 1;
constexpr unsigned short SQL_UNBIND = 2;
constexpr unsigned short SQL_RESET_PARAMS = 3;

// SQLDriverConnect completion
constexpr unsigned short SQL_DRIVER_NOPROMPT = 0;

// SQLSetConnectOption
constexpr unsigned short SQL_OPT_TRACE = 104;
constexpr std::uint64_t SQL_OPT_TRACE_OFF = 0;
constexpr unsigned short SQL_AUTOCOMMIT = 102;
constexpr std::uint64_t SQL_AUTOCOMMIT_OFF = 0;
constexpr std::uint64_t SQL_AUTOCOMMIT_ON = 1;

// SQLTransact
constexpr unsigned short SQL_COMMIT = 0;
constexpr unsigned short SQL_ROLLBACK = 1;

// SQLColAttributes fields
constexpr unsigned short SQL_COLUMN_LENGTH = 3;

// Parameter directions
constexpr short SQL_PARAM_INPUT = 1;
constexpr short SQL_PARAM_INPUT_OUTPUT = 2;
constexpr short SQL_PARAM_OUTPUT = 4;

constexpr Len SQL_NTS = -3;
constexpr Len SQL_NULL_DATA = -1;
constexpr Len SQL_NO_TOTAL = -4;

// ODBC 2 SQL types, plus the newer codes a driver may give
namespace SqlTipo {
constexpr short CHAR = 1, NUMERIC = 2, DECIMAL = 3, INTEGER = 4, SMALLINT = 5, FLOAT = 6,
                REAL = 7, DOUBLE = 8, DATE = 9, TIME = 10, TIMESTAMP = 11, VARCHAR = 12,
                LONGVARCHAR = -1, BINARY = -2, VARBINARY = -3, LONGVARBINARY = -4,
                BIGINT = -5, TINYINT = -6, BIT = -7,
                WCHAR = -8, WVARCHAR = -9, WLONGVARCHAR = -10, GUID = -11,
                TYPE_DATE = 91, TYPE_TIME = 92, TYPE_TIMESTAMP = 93;
// SQL Server drivers' time and date-time-offset
constexpr short SS_TIME2 = -154, SS_TIMESTAMPOFFSET = -155;
}

// C types for GetData / BindParameter
namespace CTipo {
constexpr short CHAR = 1, LONG = 4, SHORT = 5, FLOAT = 7, DOUBLE = 8, DATE = 9, TIME = 10,
                TIMESTAMP = 11, BINARY = -2, SLONG = -16,
                TYPE_DATE = 91, TYPE_TIME = 92, TYPE_TIMESTAMP = 93;
}

// Laid out exactly as ODBC's DATE_STRUCT, TIME_STRUCT and TIMESTAMP_STRUCT.
struct FechaOdbc { std::int16_t year; std::uint16_t month; std::uint16_t day; };
struct HoraOdbc { std::uint16_t hour; std::uint16_t minute; std::uint16_t second; };
struct FechaHoraOdbc {
    std::int16_t year; std::uint16_t month; std::uint16_t day;
    std::uint16_t hour; std::uint16_t minute; std::uint16_t second;
    std::uint32_t fraction;
};

// A column of the fetched row lent by the driver in place of GetData's copy.
// Asked: the column, the C type GetData would be asked for and, for
// characters, at most how many. Answered (prestado): the characters without
// the NUL, valid until the next call on the statement, or the fixed-size value
// as GetData writes it; largo as GetData's indicator (SQL_NULL_DATA for a
// NULL), and whether the characters are known to hold no control character
// (none below 0x20) and to be ASCII (none above 0x7F). A value that would not come whole and plainly (longer, a failed
// conversion) is not lent and the column stays unread: GetData gives it.
struct ValorPrestado {
    unsigned short columna = 0;
    short cType = 0;
    Len maximo = 0;
    bool prestado = false;
    Len largo = 0;
    const char* caracteres = nullptr;
    bool sinControles = false;
    bool ascii = false;
    alignas(8) unsigned char valor[16] = {};
};

class Odbc {
public:
    virtual ~Odbc() = default;

    virtual short AllocEnv(Handle* henv) = 0;
    virtual short AllocConnect(Handle henv, Handle* hdbc) = 0;
    // connIn/connOut are ANSI (Windows-1252) bytes; connOut may be null.
    virtual short DriverConnect(Handle hdbc, std::uintptr_t hwnd, const char* connIn, short connInLen,
                                char* connOut, short connOutMax, short* connOutLen,
                                unsigned short completion) = 0;
    virtual short AllocStmt(Handle hdbc, Handle* hstmt) = 0;
    virtual short SetConnectOption(Handle hdbc, unsigned short option, std::uint64_t value) = 0;
    virtual short FreeStmt(Handle hstmt, unsigned short option) = 0;
    virtual short Disconnect(Handle hdbc) = 0;
    virtual short FreeConnect(Handle hdbc) = 0;
    virtual short FreeEnv(Handle henv) = 0;

    virtual short BindParameter(Handle hstmt, unsigned short numero, short ioType, short cType,
                                short sqlType, ULen colSize, short scale, void* valor,
                                Len bufLen, Len* indicador) = 0;
    virtual short ExecDirect(Handle hstmt, const char* texto, Len largo) = 0;
    virtual short NumResultCols(Handle hstmt, short* columnas) = 0;
    virtual short DescribeCol(Handle hstmt, unsigned short columna, char* nombre, short nombreMax,
                              short* nombreLargo, short* sqlType, ULen* colSize,
                              short* decimales, short* nullable) = 0;
    virtual short ColAttributes(Handle hstmt, unsigned short columna, unsigned short campo,
                                void* texto, short textoMax, short* textoLargo, Len* numero) = 0;
    virtual short Fetch(Handle hstmt) = 0;
    virtual short GetData(Handle hstmt, unsigned short columna, short cType, void* valor,
                          Len bufLen, Len* indicador) = 0;
    // For a driver that keeps the fetched row in memory: the asked columns'
    // values at once, each as GetData gives it for its C type, whole. See
    // ValorPrestado; false when the driver does not lend (GetData then gives
    // every value). Other drivers never lend.
    virtual bool PrestarFila(Handle hstmt, ValorPrestado* valores, int cantidad)
    {
        (void)hstmt, (void)valores, (void)cantidad;
        return false;
    }
    // For a driver that holds the whole result set: the rows of the current
    // one not fetched yet; -1 when it cannot tell (other drivers never can) or
    // the statement stands on no result set.
    virtual Len FilasPorLeer(Handle hstmt)
    {
        (void)hstmt;
        return -1;
    }
    virtual short MoreResults(Handle hstmt) = 0;
    // SQLError: the next pending message of the most specific handle given.
    virtual short Error(Handle henv, Handle hdbc, Handle hstmt, char* estado, std::int32_t* nativo,
                        char* mensaje, short mensajeMax, short* mensajeLargo) = 0;
    // SQLTransact: commits or rolls back the connection's transaction. A driver
    // that runs each text as one transaction of its own refuses autocommit off
    // and is never asked.
    virtual short Transact(Handle henv, Handle hdbc, unsigned short tipo)
    {
        (void)henv, (void)hdbc, (void)tipo;
        return SQL_ERROR;
    }
};

} // namespace Db
