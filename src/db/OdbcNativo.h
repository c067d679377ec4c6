#pragma once
// The ODBC seam over the platform's driver manager (unixODBC here, the
// Windows driver manager there): every call goes to the ODBC 2 API. The seam's
// texts are Windows-1252; drivers on Linux speak UTF-8, so texts are converted
// on the way in (connection text, statements) and out (character data, column
// names, messages, the completed connection text). Windows' drivers take the
// seam's bytes as they are.

#include <memory>

#include "Odbc.h"

namespace Db {

class OdbcNativo final : public Odbc {
public:
    OdbcNativo();
    ~OdbcNativo() override;
    OdbcNativo(const OdbcNativo&) = delete;
    OdbcNativo& operator=(const OdbcNativo&) = delete;

    short AllocEnv(Handle* henv) override;
    short AllocConnect(Handle henv, Handle* hdbc) override;
    short DriverConnect(Handle hdbc, std::uintptr_t hwnd, const char* connIn, short connInLen,
                        char* connOut, short connOutMax, short* connOutLen,
                        unsigned short completion) override;
    short AllocStmt(Handle hdbc, Handle* hstmt) override;
    short SetConnectOption(Handle hdbc, unsigned short option, std::uint64_t value) override;
    short FreeStmt(Handle hstmt, unsigned short option) override;
    short Disconnect(Handle hdbc) override;
    short FreeConnect(Handle hdbc) override;
    short FreeEnv(Handle henv) override;

    short BindParameter(Handle hstmt, unsigned short numero, short ioType, short cType,
                        short sqlType, ULen colSize, short scale, void* valor, Len bufLen,
                        Len* indicador) override;
    short ExecDirect(Handle hstmt, const char* texto, Len largo) override;
    short NumResultCols(Handle hstmt, short* columnas) override;
    short DescribeCol(Handle hstmt, unsigned short columna, char* nombre, short nombreMax,
                      short* nombreLargo, short* sqlType, ULen* colSize, short* decimales,
                      short* nullable) override;
    short ColAttributes(Handle hstmt, unsigned short columna, unsigned short campo, void* texto,
                        short textoMax, short* textoLargo, Len* numero) override;
    short Fetch(Handle hstmt) override;
    short GetData(Handle hstmt, unsigned short columna, short cType, void* valor, Len bufLen,
                  Len* indicador) override;
    short MoreResults(Handle hstmt) override;
    short Error(Handle henv, Handle hdbc, Handle hstmt, char* estado, std::int32_t* nativo,
                char* mensaje, short mensajeMax, short* mensajeLargo) override;
    short Transact(Handle henv, Handle hdbc, unsigned short tipo) override;

private:
    // Character data converted whole and handed out in pieces, per statement.
    struct Estado;
    std::unique_ptr<Estado> d;
};

} // namespace Db
