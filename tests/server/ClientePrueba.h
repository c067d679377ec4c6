#pragma once
// A minimal ODBC client for the server tests: one connection and one
// statement on an Odbc, with what a test reads back as text.

#include <QList>
#include <QString>
#include <QStringList>

#include "db/Odbc.h"

class ServidorPrueba;

class ClientePrueba {
public:
    explicit ClientePrueba(Db::Odbc& odbc);
    ~ClientePrueba();

    bool Conectado() const { return stmt != nullptr; }
    Db::Odbc& odbc;
    Db::Handle env = nullptr, dbc = nullptr, stmt = nullptr;

    // Parameter 1, bound as output before every execution; starts at `centinela`.
    std::int32_t parametro1 = 0;
    Db::Len indicador1 = 0;
    static constexpr std::int32_t centinela = -999;

    // Closes the statement, binds parameter 1 and executes (text sent as Windows-1252).
    short Ejecutar(const QString& texto);
    // Logs the connection in as a demo user (IngresoDePrueba.h): true when
    // the server took the login.
    bool Ingresar(const ServidorPrueba& servidor, const QString& usuario);
    // Every row of the current result set, each value read as characters ("NULL" for null).
    QList<QStringList> Filas();
    QStringList Columnas();
    // The pending messages of the statement: "STATE native text".
    QStringList Diagnosticos();
    short MasResultados() { return odbc.MoreResults(stmt); }
    short Columnas(short* n) { return odbc.NumResultCols(stmt, n); }
};

// Rows as "a|b|c" lines, for compact comparisons.
QStringList Lineas(const QList<QStringList>& filas);
