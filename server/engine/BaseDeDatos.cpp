#include "BaseDeDatos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <chrono>
#include <memory>
#include <sqlite3.h>

#include "Auditoria.h"
#include "Conexion.h"
#include "Dialecto.h"
#include "Sesion.h"
#include "SesionesServidor.h"
#include "SistemaOperativo.h"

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
        error = Ejecutar(db, DeclararColaciones(script.texto));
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
// The end of the name a database is made under before it is renamed into place.
constexpr const char* kSufijoNuevo = ".nuevo";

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

// What reading the digest kept in a database file found.
struct LecturaHuella {
    QByteArray huella;  // empty when the file keeps none
    // The file could not be read just now (another program is writing into it,
    // closing it or recovering it). Such a file is neither kept nor made again:
    // making it again would throw that program's work away.
    bool ocupada = false;
};

LecturaHuella LeerHuella(const QString& archivo)
{
    ConfigurarSqlite();
    // Waits for a program working on the file as long as a write waits for another.
    const auto limite =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(LimitesVigentes().esperaEscrituraMs);
    for (;;) {
        LecturaHuella lectura;
        sqlite3* db = nullptr;
        int resultado = sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (resultado == SQLITE_OK) {
            sqlite3_busy_timeout(db, 1000);
            sqlite3_stmt* st = nullptr;
            const QByteArray sql = QByteArray("SELECT Huella FROM ") + kTablaHuella;
            resultado = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            if (resultado == SQLITE_OK && (resultado = sqlite3_step(st)) == SQLITE_ROW)
                lectura.huella = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        switch (resultado & 0xff) {
        case SQLITE_ROW:
        case SQLITE_DONE:     // no digest kept
        case SQLITE_ERROR:    // no digest table: made by an older build
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return lectura;
        default:
            break;
        }
        if (std::chrono::steady_clock::now() >= limite) {
            lectura.ocupada = true;
            return lectura;
        }
        QThread::msleep(50);
    }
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
    // The columns' collations are part of the tables the scripts make.
    hash.addData(QByteArrayView(kColacion));
    hash.addData(QByteArrayView(kColacionFechas));
    hash.addData(QByteArrayView(kTablaSesiones));
    return hash.result();
}

QString CrearBase(const QString& archivo, const QDateTime& momento)
{
    // Made beside the target under a name of this making alone (two programs
    // making the same file never write into each other's), then renamed over
    // it, so a failure leaves the old file. Made empty and closed to others
    // before SQLite writes anything into it.
    QTemporaryFile vacio(archivo + QStringLiteral(".XXXXXX") + QLatin1String(kSufijoNuevo));
    vacio.setAutoRemove(false);
    if (!vacio.open() || !vacio.setPermissions(kSoloDueno)) {
        const QString error = QStringLiteral("cannot create %1: %2").arg(vacio.fileTemplate(), vacio.errorString());
        if (!vacio.fileName().isEmpty())
            QFile::remove(vacio.fileName());
        return error;
    }
    const QString nuevo = vacio.fileName();
    vacio.close();
    QString error;
    ErrorPendiente pendiente;
    // One instant for the whole making: a demo made across midnight still
    // counts every date from one day.
    AhoraTexto ahora;
    if (momento.isValid())
        ahora.iso = momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    if (sqlite3* db = AbrirConexion(nuevo, true, &pendiente, &error, &ahora)) {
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
void RetenerEnUso(const QString& archivo)
{
    static std::unique_ptr<QFile> enUso;
    enUso = std::make_unique<QFile>(archivo);
    if (enUso->open(QIODevice::ReadOnly))
        RetenerArchivo(*enUso, false);
}

// A demo file is made, checked and removed only by the program that holds its
// making lock: the others wait for it and then open the file it made. A lock
// whose program no longer runs is taken over; one of a living program never
// is, however long its making takes.
std::unique_ptr<QLockFile> BloqueoDeCreacion(const QString& archivo)
{
    auto bloqueo = std::make_unique<QLockFile>(archivo + QStringLiteral(".lock"));
    bloqueo->setStaleLockTime(std::chrono::milliseconds::zero());
    return bloqueo;
}

// How long a program waits for another that is making the demo file.
constexpr std::chrono::minutes kEsperaCreacion{5};

// What a making that did not finish left beside a demo file (its program
// held the making lock, which the caller holds now).
void BorrarRestosDeCreacion(const QDir& carpeta, const QString& archivo)
{
    const QString patron = QFileInfo(archivo).fileName() + QStringLiteral(".*") + QLatin1String(kSufijoNuevo) + u'*';
    for (const QString& nombre : carpeta.entryList({patron}, QDir::Files | QDir::Hidden))
        QFile::remove(carpeta.filePath(nombre));
}

// Demo files of other builds that no program holds or is making, and the one
// of older builds that took a single name.
void BorrarDemosSinUso(const QDir& carpeta, const QString& propio)
{
    const QStringList nombres = carpeta.entryList({QStringLiteral("Demo-*.db"), QStringLiteral("Demo.db")}, QDir::Files);
    for (const QString& nombre : nombres) {
        const QString archivo = carpeta.filePath(nombre);
        if (archivo == propio)
            continue;
        const auto creacion = BloqueoDeCreacion(archivo);
        if (!creacion->tryLock(std::chrono::milliseconds::zero()))
            continue;
        QFile otro(archivo);
        if (otro.open(QIODevice::ReadOnly) && RetenerArchivo(otro, true)) {
            BorrarBase(archivo);
            BorrarRestosDeCreacion(carpeta, archivo);
        }
    }
}

} // namespace

QString PrepararBaseDemo(QString* error)
{
    auto fallar = [error](const QString& texto) {
        if (error)
            *error = texto;
        return QString();
    };
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString sinCarpeta =
        QStringLiteral("No se pudo preparar la carpeta de datos del usuario para la base de datos de demostración.");
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta) || !QFile::setPermissions(carpeta, kSoloDueno | QFile::ExeOwner))
        return fallar(sinCarpeta);
    // One file per set of scripts: programs of different builds on one
    // machine each keep their own.
    const QByteArray huella = HuellaScripts().toHex();
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("Demo-%1.db").arg(QLatin1String(huella.left(12))));
    const auto creacion = BloqueoDeCreacion(archivo);
    if (!creacion->tryLock(kEsperaCreacion)) {
        return fallar(creacion->error() == QLockFile::LockFailedError
                          ? QStringLiteral("Otro programa está creando la base de datos de demostración y no terminó. "
                                           "Intente de nuevo más tarde.")
                          : sinCarpeta);
    }
    BorrarRestosDeCreacion(QDir(carpeta), archivo);
    const bool existe = QFile::exists(archivo);
    const LecturaHuella lectura = existe ? LeerHuella(archivo) : LecturaHuella();
    if (lectura.ocupada) {
        return fallar(QStringLiteral("Otro programa está usando la base de datos de demostración y no la liberó a "
                                     "tiempo. Intente de nuevo más tarde."));
    }
    if (existe && lectura.huella == huella) {
        CerrarAlDueno(archivo);  // one made before files were closed to others
    } else if (!CrearBase(archivo).isEmpty()) {
        return fallar(QStringLiteral("No se pudo crear la base de datos de demostración."));
    }
    RetenerEnUso(archivo);
    BorrarDemosSinUso(QDir(carpeta), archivo);
    return archivo;
}

} // namespace Servidor
