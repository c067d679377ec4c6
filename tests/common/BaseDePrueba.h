#pragma once
// A fresh embedded-server database for one test: made from the compiled-in
// schema and demo scripts (once per test run, then copied), with an
// OdbcLocal pointed at it. Create one per test function.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include "db/OdbcLocal.h"

class ServidorPrueba {
public:
    ServidorPrueba();

    // The seam to hand to the client; DriverConnect opens this test's database.
    Db::OdbcLocal& Odbc() { return odbc; }
    QString Archivo() const { return archivo; }

    // Runs SQL straight on the database file, for fixtures. Empty or the error.
    QString EjecutarSql(const QString& sql) const { return EjecutarSqlEn(archivo, sql); }
    // First column of the first row as text ("NULL" for a null, empty without rows).
    QString ConsultarSql(const QString& sql) const { return ConsultarSqlEn(archivo, sql); }

    // A digest of every table's rows, by table: what changed between two
    // calls shows which tables were written.
    QMap<QString, QByteArray> Huellas() const;

    static QString EjecutarSqlEn(const QString& archivo, const QString& sql);
    static QString ConsultarSqlEn(const QString& archivo, const QString& sql);

private:
    QTemporaryDir carpeta;
    QString archivo;
    Db::OdbcLocal odbc;
};
