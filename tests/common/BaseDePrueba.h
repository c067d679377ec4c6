#pragma once
// A fresh embedded-server database for one test: made from the compiled-in
// schema and demo scripts (once per test run, then copied), with an
// OdbcLocal pointed at it. Create one per test function.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "db/OdbcLocal.h"

struct sqlite3;
struct ConexionDePrueba;

class ServidorPrueba {
public:
    ServidorPrueba();
    ~ServidorPrueba();
    ServidorPrueba(const ServidorPrueba&) = delete;
    ServidorPrueba& operator=(const ServidorPrueba&) = delete;

    // The seam to hand to the client; DriverConnect opens this test's database.
    Db::OdbcLocal& Odbc() { return odbc; }
    QString Archivo() const { return archivo; }

    // Runs SQL straight on the database file, for fixtures. Empty or the error.
    // The test's own connection serves every call: the schema is read once.
    QString EjecutarSql(const QString& sql) const;
    // First column of the first row as text ("NULL" for a null, empty without rows).
    QString ConsultarSql(const QString& sql) const;

    // A digest of every table's rows, by table: what changed between two
    // calls shows which tables were written.
    QMap<QString, QByteArray> Huellas() const;

    // The same on another file, on a connection of their own.
    static QString EjecutarSqlEn(const QString& archivo, const QString& sql);
    static QString ConsultarSqlEn(const QString& archivo, const QString& sql);

private:
    sqlite3* Conexion() const;

    QTemporaryDir carpeta;
    QString archivo;
    Db::OdbcLocal odbc;
    mutable std::unique_ptr<ConexionDePrueba> m_conexion;
    // The last digests and what the database had seen then (commits of the
    // other connections, this one's changes, the schema's version): while
    // those stand, no table changed.
    mutable QMap<QString, QByteArray> m_huellas;
    mutable QByteArray m_versionHuellas;
};

// Another program's write on a database file, in progress: from its
// construction it holds the write lock, with `sql` written, until Terminar()
// commits it (or its destruction gives it up). Every other session's write
// waits for it meanwhile.
class EscrituraEnCurso {
public:
    explicit EscrituraEnCurso(const QString& archivo, const QString& sql = QString());
    ~EscrituraEnCurso();
    EscrituraEnCurso(const EscrituraEnCurso&) = delete;
    EscrituraEnCurso& operator=(const EscrituraEnCurso&) = delete;

    // Empty, or why the lock or the write could not be taken.
    const QString& Error() const { return m_error; }
    // Commits the write and lets the lock go.
    void Terminar();

private:
    std::unique_ptr<ConexionDePrueba> m_conexion;
    QString m_error;
    bool m_abierta = false;
};
