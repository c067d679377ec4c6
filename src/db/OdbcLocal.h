/*
 * Declares an Odbc implementation that keeps its state in Datos, behind one pointer, so users of
 * the class see nothing of the server's types. Handles nest as in ODBC: environment, connection,
 * statement, and they are released in the opposite order. On a statement, ExecDirect produces the
 * results, Fetch steps through the rows, GetData or PrestarFila takes the values of the current
 * row, and MoreResults goes on to the next result. The file is given to the constructor or to
 * FijarArchivo before DriverConnect opens it.
 */
#pragma once
// The embedded server behind the ODBC seam: handles, diagnostics, result sets
// and data conversions behave as a driver's do, answered in-process by
// server/ on a SQLite database file. One thread per instance.

#include <QString>
#include <memory>

#include "db/Odbc.h"

namespace Db {

class OdbcLocal : public Odbc {
public:
    explicit OdbcLocal(const QString& archivo = QString());
    // Defined out of line, because unique_ptr can only delete Datos where that type is complete.
    ~OdbcLocal() override;
    OdbcLocal(const OdbcLocal&) = delete;
    OdbcLocal& operator=(const OdbcLocal&) = delete;

    // The database file that DriverConnect opens (the connection text names no file).
    void FijarArchivo(const QString& archivo);
    QString Archivo() const;

    short AllocEnv(Handle* henv) override;
    short AllocConnect(Handle henv, Handle* hdbc) override;
    short DriverConnect(Handle hdbc, std::uintptr_t hwnd, const char* connIn, short connInLen, char* connOut,
                        short connOutMax, short* connOutLen, unsigned short completion) override;
    short AllocStmt(Handle hdbc, Handle* hstmt) override;
    short SetConnectOption(Handle hdbc, unsigned short option, std::uint64_t value) override;
    short FreeStmt(Handle hstmt, unsigned short option) override;
    short Disconnect(Handle hdbc) override;
    short FreeConnect(Handle hdbc) override;
    short FreeEnv(Handle henv) override;

    short BindParameter(Handle hstmt, unsigned short numero, short ioType, short cType, short sqlType,
                        ULen colSize, short scale, void* valor, Len bufLen, Len* indicador) override;
    short ExecDirect(Handle hstmt, const char* texto, Len largo) override;
    short NumResultCols(Handle hstmt, short* columnas) override;
    short DescribeCol(Handle hstmt, unsigned short columna, char* nombre, short nombreMax, short* nombreLargo,
                      short* sqlType, ULen* colSize, short* decimales, short* nullable) override;
    short ColAttributes(Handle hstmt, unsigned short columna, unsigned short campo, void* texto, short textoMax,
                        short* textoLargo, Len* numero) override;
    short Fetch(Handle hstmt) override;
    short GetData(Handle hstmt, unsigned short columna, short cType, void* valor, Len bufLen,
                  Len* indicador) override;
    // Each value is marked as lent or not; one that is not lent stays unread and can still be
    // taken with GetData. Lent characters may point into the statement's own buffers, so they do
    // not outlive the row.
    bool PrestarFila(Handle hstmt, ValorPrestado* valores, int cantidad) override;
    short MoreResults(Handle hstmt) override;
    short Error(Handle henv, Handle hdbc, Handle hstmt, char* estado, std::int32_t* nativo, char* mensaje,
                short mensajeMax, short* mensajeLargo) override;

    struct Datos;

private:
    std::unique_ptr<Datos> d;
};

} // namespace Db
