#include "BaseDePrueba.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QSaveFile>
#include <memory>
#include <sqlite3.h>

#include "server/engine/BaseDeDatos.h"
#include "server/engine/Conexion.h"

namespace {

// Beside a shared database, the moment it was made (the server's clock,
// taken once the making is over, so never before the demo's own).
QString ArchivoDelMomento(const QString& archivo) { return archivo + QStringLiteral(".hecha"); }

void AnotarHecha(const QString& archivo)
{
    QSaveFile momento(ArchivoDelMomento(archivo));
    if (!momento.open(QIODevice::WriteOnly) || momento.write(Servidor::AhoraIso()) < 0 || !momento.commit())
        qFatal("The moment the shared test database was made cannot be written beside %s", qPrintable(archivo));
}

bool HechaAntes(const QString& archivo)
{
    QFile momento(ArchivoDelMomento(archivo));
    if (!momento.open(QIODevice::ReadOnly))
        return false;
    const QByteArray hecha = momento.readAll().trimmed();
    return !hecha.isEmpty() && hecha <= Servidor::AhoraIso();
}

// The database every test copies, made once per set of scripts and day: the
// demo's dates follow the day it is made (the server's day, the workstation's
// clock, Servidor::Ahora). Under CTest every test class is a process of its own: they share one
// file per day in the folder ZOLM_PLANTILLAS names, made by the first under a
// lock while the others wait; run by hand, a test program makes its own.
// Empty when the day changed while it was made, as its dates may be either
// day's: it is not kept. The demo dates the day's records up to the moment it
// is made, so a shared file made later than now (a run with the clock set
// back, as scripts/test --date does on today) is made again.
QString PlantillaDelDia(const QTemporaryDir& carpeta, const QDate& dia)
{
    const QString compartida = qEnvironmentVariable("ZOLM_PLANTILLAS");
    const QString nombre = QStringLiteral("plantilla-%1-%2")
                               .arg(QLatin1String(Servidor::HuellaScripts().toHex().left(16)),
                                    dia.toString(QStringLiteral("yyyyMMdd")));
    QString archivo = carpeta.filePath(nombre + QStringLiteral(".db"));
    std::unique_ptr<QLockFile> bloqueo;
    if (!compartida.isEmpty() && QDir().mkpath(compartida)) {
        archivo = QDir(compartida).filePath(nombre + QStringLiteral(".db"));
        bloqueo = std::make_unique<QLockFile>(QDir(compartida).filePath(nombre + QStringLiteral(".lock")));
        bloqueo->setStaleLockTime(0);
        if (!bloqueo->lock())
            qFatal("The shared test database cannot be locked in %s", qPrintable(compartida));
        if (QFile::exists(archivo) && HechaAntes(archivo))
            return archivo;
    }
    const QString error = Servidor::CrearBase(archivo);
    if (!error.isEmpty())
        qFatal("The test database cannot be made: %s", qPrintable(error));
    if (Servidor::Ahora().date() != dia) {
        QFile::remove(archivo);
        return {};
    }
    if (bloqueo)
        AnotarHecha(archivo);
    return archivo;
}

QString PlantillaDePrueba()
{
    static QTemporaryDir carpeta;
    static QMutex mutex;
    static QHash<QDate, QString> hechas;
    const QMutexLocker bloqueo(&mutex);
    // Today's, also for a program that runs across midnight.
    for (;;) {
        const QDate hoy = Servidor::Ahora().date();
        QString& archivo = hechas[hoy];
        if (archivo.isEmpty())
            archivo = PlantillaDelDia(carpeta, hoy);
        if (!archivo.isEmpty() && Servidor::Ahora().date() == hoy)
            return archivo;
    }
}

QString Ejecutar(sqlite3* db, const QString& sql)
{
    char* mensaje = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &mensaje) == SQLITE_OK)
        return {};
    const QString error = QString::fromUtf8(mensaje ? mensaje : sqlite3_errmsg(db));
    sqlite3_free(mensaje);
    return error;
}

QString Consultar(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    QString valor;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        valor = sqlite3_column_type(st, 0) == SQLITE_NULL
                  ? QStringLiteral("NULL")
                  : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return valor;
}

} // namespace

// A connection with the engine's functions and collations, which the
// tables' columns need; no session.
struct ConexionDePrueba {
    sqlite3* db = nullptr;
    explicit ConexionDePrueba(const QString& archivo)
    {
        db = Servidor::AbrirConexion(archivo, false, &pendiente, nullptr);
        if (!db)
            qFatal("The test database cannot be opened: %s", qPrintable(archivo));
        // Fixtures write what they need, as a plain connection lets them.
        sqlite3_exec(db, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
    }
    ~ConexionDePrueba() { sqlite3_close(db); }
    Servidor::ErrorPendiente pendiente;
};

ServidorPrueba::ServidorPrueba()
{
    archivo = carpeta.filePath(QStringLiteral("prueba.db"));
    if (!QFile::copy(PlantillaDePrueba(), archivo))
        qFatal("The test database cannot be copied to %s", qPrintable(archivo));
    QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
    odbc.FijarArchivo(archivo);
}

ServidorPrueba::~ServidorPrueba() = default;

sqlite3* ServidorPrueba::Conexion() const
{
    if (!m_conexion)
        m_conexion = std::make_unique<ConexionDePrueba>(archivo);
    return m_conexion->db;
}

QString ServidorPrueba::EjecutarSql(const QString& sql) const { return Ejecutar(Conexion(), sql); }

QString ServidorPrueba::ConsultarSql(const QString& sql) const { return Consultar(Conexion(), sql); }

QString ServidorPrueba::EjecutarSqlEn(const QString& archivo, const QString& sql)
{
    const ConexionDePrueba c(archivo);
    return Ejecutar(c.db, sql);
}

QString ServidorPrueba::ConsultarSqlEn(const QString& archivo, const QString& sql)
{
    const ConexionDePrueba c(archivo);
    return Consultar(c.db, sql);
}

QMap<QString, QByteArray> ServidorPrueba::Huellas() const
{
    sqlite3* const db = Conexion();
    const QByteArray version = Consultar(db, QStringLiteral("PRAGMA data_version")).toLatin1() + ' '
                             + QByteArray::number(sqlite3_total_changes64(db)) + ' '
                             + Consultar(db, QStringLiteral("PRAGMA schema_version")).toLatin1();
    if (version == m_versionHuellas)
        return m_huellas;
    QStringList tablas;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                           &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            tablas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    QMap<QString, QByteArray> huellas;
    for (const QString& tabla : tablas) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const QByteArray sql = "SELECT * FROM \"" + tabla.toUtf8() + "\"";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int col = 0; col < sqlite3_column_count(st); ++col) {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, col));
                    hash.addData(QByteArrayView(bytes, sqlite3_column_bytes(st, col)));
                    hash.addData(QByteArrayView(sqlite3_column_type(st, col) == SQLITE_NULL ? "\1" : "\0", 1));
                }
                hash.addData(QByteArrayView("\n", 1));
            }
        }
        sqlite3_finalize(st);
        huellas.insert(tabla, hash.result());
    }
    m_huellas = huellas;
    m_versionHuellas = version;
    return huellas;
}

EscrituraEnCurso::EscrituraEnCurso(const QString& archivo, const QString& sql)
    : m_conexion(std::make_unique<ConexionDePrueba>(archivo))
{
    m_error = Ejecutar(m_conexion->db, QStringLiteral("BEGIN IMMEDIATE"));
    m_abierta = m_error.isEmpty();
    if (m_abierta && !sql.isEmpty())
        m_error = Ejecutar(m_conexion->db, sql);
}

EscrituraEnCurso::~EscrituraEnCurso()
{
    if (m_abierta)
        sqlite3_exec(m_conexion->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void EscrituraEnCurso::Terminar()
{
    if (!m_abierta)
        return;
    m_abierta = false;
    const QString error = Ejecutar(m_conexion->db, QStringLiteral("COMMIT"));
    if (m_error.isEmpty())
        m_error = error;
}
