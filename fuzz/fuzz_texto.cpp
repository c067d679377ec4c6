// The server's text path on a fresh database: whatever the client sends, no
// crash, no text running past the time limit, no transaction left open, and
// a text that fails changes nothing in the database.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sqlite3.h>

#include "server/engine/BaseDeDatos.h"
#include "server/engine/Sesion.h"

namespace {

constexpr int kLimiteMs = 1000;
// Past the limit a text may still be finishing a step or rolling back.
constexpr int kHolguraMs = 2000;

struct Banco {
    std::unique_ptr<QTemporaryDir> carpeta;
    QString plantilla, archivo;
    std::unique_ptr<Servidor::Sesion> sesion;
    sqlite3* observador = nullptr;  // another connection, to see what was committed
};
Banco g;

qint64 MsDeProceso()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

[[noreturn]] void Hallazgo(const char* que, const QByteArray& texto)
{
    std::fprintf(stderr, "FINDING: %s\ntext: %s\n", que, texto.constData());
    std::abort();
}

// A fresh copy of the database made once, with a session and the observer on it.
void BaseFresca()
{
    g.sesion.reset();
    sqlite3_close(g.observador);
    g.observador = nullptr;
    for (const char* sufijo : {"", "-wal", "-shm"})
        QFile::remove(g.archivo + QLatin1String(sufijo));
    if (!QFile::copy(g.plantilla, g.archivo))
        Hallazgo("the database cannot be copied", {});
    g.sesion = std::make_unique<Servidor::Sesion>();
    if (g.sesion->Abrir(g.archivo))
        Hallazgo("the database cannot be opened", {});
    sqlite3_open(g.archivo.toUtf8().constData(), &g.observador);
}

// PRAGMA data_version: changes when another connection commits.
qint64 VersionDeDatos()
{
    sqlite3_stmt* st = nullptr;
    qint64 v = -1;
    if (sqlite3_prepare_v2(g.observador, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g.carpeta = std::make_unique<QTemporaryDir>(base + QStringLiteral("/zolm_fuzz_XXXXXX"));
    g.plantilla = g.carpeta->filePath(QStringLiteral("plantilla.db"));
    g.archivo = g.carpeta->filePath(QStringLiteral("prueba.db"));
    if (const QString error = Servidor::CrearBase(g.plantilla); !error.isEmpty())
        Hallazgo("the database cannot be made", error.toUtf8());
    Servidor::FijarLimites({100, kLimiteMs});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo)
{
    if (!g.sesion)
        BaseFresca();
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(largo));
    const qint64 antes = VersionDeDatos();
    // The processor time of this thread: a loaded machine stretches the
    // wall clock, never this.
    const qint64 inicio = MsDeProceso();
    const Servidor::Respuesta r = g.sesion->Ejecutar(QString::fromUtf8(bytes));
    if (MsDeProceso() - inicio > kLimiteMs + kHolguraMs)
        Hallazgo("the text ran past the time limit", bytes);
    if (g.sesion->EnTransaccion())
        Hallazgo("a transaction was left open", bytes);
    bool fallo = false;
    for (const Servidor::Evento& e : r.eventos) {
        fallo = fallo || e.tipo == Servidor::Evento::Error;
        if (e.tipo == Servidor::Evento::Resultado && !e.resultado)
            Hallazgo("a result event without its result set", bytes);
    }
    if (fallo && r.eventos.back().tipo != Servidor::Evento::Error)
        Hallazgo("events after the error", bytes);
    if (fallo && VersionDeDatos() != antes)
        Hallazgo("a failing text changed the database", bytes);
    // What a text that ran may have written (TEMP tables too) must not reach the next one.
    if (!fallo)
        g.sesion.reset();
    return 0;
}
