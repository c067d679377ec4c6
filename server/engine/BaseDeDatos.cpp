#include "BaseDeDatos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <memory>
#include <sqlite3.h>
#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

#include "Auditoria.h"
#include "Conexion.h"
#include "SesionesServidor.h"

namespace Servidor {

namespace {

struct ScriptBase {
    QString nombre;  // "schema/010_base.sql"
    QByteArray texto;
};

std::vector<ScriptBase> ScriptsDeBase()
{
    std::vector<ScriptBase> scripts;
    for (const char* carpeta : {"schema", "demo"}) {
        const QDir dir(QStringLiteral(":/server/") + QLatin1String(carpeta));
        for (const QString& nombre : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile archivo(dir.filePath(nombre));
            if (archivo.open(QIODevice::ReadOnly))
                scripts.push_back({QLatin1String(carpeta) + u'/' + nombre, archivo.readAll()});
        }
    }
    return scripts;
}

// The digest kept in every database made here.
constexpr const char* kTablaHuella = "ServidorScripts";

QString Ejecutar(sqlite3* db, const QByteArray& sql)
{
    char* mensaje = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &mensaje) == SQLITE_OK)
        return {};
    const QString error = QString::fromUtf8(mensaje ? mensaje : sqlite3_errmsg(db));
    sqlite3_free(mensaje);
    return error;
}

QString LlenarBase(sqlite3* db)
{
    QString error = Ejecutar(db, "PRAGMA journal_mode=WAL; BEGIN");
    if (!error.isEmpty())
        return error;
    // The schema, the audit triggers of its tables, then the demo data.
    bool disparadores = false;
    for (const ScriptBase& script : ScriptsDeBase()) {
        if (!disparadores && script.nombre.startsWith(QLatin1String("demo/"))) {
            error = CrearDisparadoresAuditoria(db);
            if (!error.isEmpty())
                return error;
            disparadores = true;
        }
        error = Ejecutar(db, script.texto);
        if (!error.isEmpty())
            return script.nombre + QStringLiteral(": ") + error;
    }
    if (!disparadores && !(error = CrearDisparadoresAuditoria(db)).isEmpty())
        return error;
    const QByteArray huella = HuellaScripts().toHex();
    return Ejecutar(db, QByteArray(kTablaSesiones) + "; CREATE TABLE " + kTablaHuella
                            + " (Huella TEXT NOT NULL); INSERT INTO " + kTablaHuella + " VALUES ('" + huella
                            + "'); COMMIT");
}

constexpr const char* kSufijosBase[] = {"", "-wal", "-shm", "-journal"};

void BorrarBase(const QString& archivo)
{
    for (const char* sufijo : kSufijosBase)
        QFile::remove(archivo + QLatin1String(sufijo));
}

// A database holds the company's data: only its owner reads it. SQLite gives
// the files it adds beside it (-wal, -shm) the same permissions.
constexpr QFile::Permissions kSoloDueno = QFile::ReadOwner | QFile::WriteOwner;

void CerrarAlDueno(const QString& archivo)
{
    for (const char* sufijo : kSufijosBase)
        if (QFile::exists(archivo + QLatin1String(sufijo)))
            QFile::setPermissions(archivo + QLatin1String(sufijo), kSoloDueno);
}

QByteArray HuellaDeArchivo(const QString& archivo)
{
    sqlite3* db = nullptr;
    QByteArray huella;
    if (sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("SELECT Huella FROM ") + kTablaHuella;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            huella = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return huella;
}

} // namespace

QByteArray HuellaScripts()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const ScriptBase& script : ScriptsDeBase()) {
        hash.addData(script.nombre.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(script.texto);
        hash.addData(QByteArrayView("\0", 1));
    }
    hash.addData(TextoTablasAuditadas());
    hash.addData(QByteArrayView(kTablaSesiones));
    return hash.result();
}

QString CrearBase(const QString& archivo)
{
    // Made beside the target and renamed over it, so a failure leaves the old file.
    const QString nuevo = archivo + QStringLiteral(".nuevo");
    BorrarBase(nuevo);
    QString error;
    // Made empty and closed to others before SQLite writes anything into it.
    QFile vacio(nuevo);
    if (!vacio.open(QIODevice::WriteOnly) || !vacio.setPermissions(kSoloDueno))
        error = QStringLiteral("cannot create %1: %2").arg(nuevo, vacio.errorString());
    vacio.close();
    ErrorPendiente pendiente;
    sqlite3* db = error.isEmpty() ? AbrirConexion(nuevo, true, &pendiente, &error) : nullptr;
    if (db) {
        error = LlenarBase(db);
        if (!error.isEmpty() && pendiente.diagnostico)
            error = pendiente.diagnostico->texto;
        sqlite3_close(db);
    }
    if (error.isEmpty()) {
        BorrarBase(archivo);
        if (!QFile::rename(nuevo, archivo))
            error = QStringLiteral("cannot replace %1").arg(archivo);
    }
    if (!error.isEmpty())
        BorrarBase(nuevo);
    return error;
}

namespace {

// Each program holds a shared lock on the demo file it works on, so a program
// of another build never removes it from under it. A file nobody holds can go.
bool Retener(QFile& archivo, bool exclusivo)
{
#ifdef Q_OS_UNIX
    return archivo.isOpen() && ::flock(archivo.handle(), (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
#else
    Q_UNUSED(exclusivo);
    return archivo.isOpen();
#endif
}

void RetenerEnUso(const QString& archivo)
{
    static std::unique_ptr<QFile> enUso;
    enUso = std::make_unique<QFile>(archivo);
    if (enUso->open(QIODevice::ReadOnly))
        Retener(*enUso, false);
}

// Demo files of other builds that no program holds, and the one of older
// builds that took a single name.
void BorrarDemosSinUso(const QDir& carpeta, const QString& propio)
{
    const QStringList nombres = carpeta.entryList({QStringLiteral("Demo-*.db"), QStringLiteral("Demo.db")}, QDir::Files);
    for (const QString& nombre : nombres) {
        const QString archivo = carpeta.filePath(nombre);
        if (archivo == propio)
            continue;
        QFile otro(archivo);
        if (otro.open(QIODevice::ReadOnly) && Retener(otro, true))
            BorrarBase(archivo);
    }
}

} // namespace

QString PrepararBaseDemo(QString* error)
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta)
        || !QFile::setPermissions(carpeta, kSoloDueno | QFile::ExeOwner)) {
        if (error)
            *error = QStringLiteral("no data folder for the demo database");
        return {};
    }
    // One file per set of scripts: programs of different builds on one
    // machine each keep their own.
    const QByteArray huella = HuellaScripts().toHex();
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("Demo-%1.db").arg(QLatin1String(huella.left(12))));
    if (QFile::exists(archivo) && HuellaDeArchivo(archivo) == huella) {
        CerrarAlDueno(archivo);  // one made before files were closed to others
    } else if (const QString fallo = CrearBase(archivo); !fallo.isEmpty()) {
        if (error)
            *error = fallo;
        return {};
    }
    RetenerEnUso(archivo);
    BorrarDemosSinUso(QDir(carpeta), archivo);
    return archivo;
}

} // namespace Servidor
