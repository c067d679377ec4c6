// Loading 100,000 rows x 10 columns through ConsultarSQL from the embedded
// server, beside stepping the same query with the raw SQLite C API (each value
// read as its type); and one text of 20,000 small calls, beside the same calls
// sent one text each.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>
#include <sqlite3.h>

#include "Medicion.h"
#include "app/ClsAplicacion.h"
#include "db/OdbcLocal.h"
#include "platform/Memoria.h"
#include "server/engine/BaseDeDatos.h"
#include "server/engine/Dialecto.h"
#include "server/engine/Procedimientos.h"

namespace {
constexpr int kFilas = 100000;
const char* const kConsulta =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
    "SELECT i AS Id, 'Servicio ' || i AS Nombre, i * 1.5 AS Importe, 'ABC' AS Empresa, "
    "'2024-03-25 14:30:00' AS Salida, i % 7 AS Dia, 'Calidad ' || (i % 5) AS Calidad, "
    "i % 2 AS Activo, 'Parada ' || (i % 300) AS Origen, 'Parada ' || (i % 301) AS Destino FROM n";

double PasoCrudo(const QString& archivo)
{
    sqlite3* db = nullptr;
    // Opened as the server opens its connections: one thread each, without SQLite's per-call locking.
    sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Servidor::RegistrarDialecto(db);  // the collations the columns are declared with
    QElapsedTimer reloj;
    reloj.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kConsulta, -1, &st, nullptr);
    long long suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 10; ++c)
            switch (sqlite3_column_type(st, c)) {  // each value read as its type, as the server reads it
            case SQLITE_INTEGER: suma += sqlite3_column_int64(st, c); break;
            case SQLITE_FLOAT: suma += (long long)sqlite3_column_double(st, c); break;
            default: suma += sqlite3_column_bytes(st, c) + (sqlite3_column_blob(st, c) != nullptr);
            }
    sqlite3_finalize(st);
    const double ms = reloj.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return suma > 0 ? ms : -1;
}

constexpr int kLlamadas = 20000;

std::size_t MemoriaEnUso()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Executes a text and walks its result sets; their count, or -1 on an error.
int Ejecutar(Db::Odbc& odbc, Db::Handle stmt, const QByteArray& texto, std::size_t* memoria = nullptr)
{
    odbc.FreeStmt(stmt, Db::SQL_CLOSE);
    const std::size_t antes = MemoriaEnUso();
    short rc = odbc.ExecDirect(stmt, texto.constData(), Db::Len(texto.size()));
    if (memoria)
        *memoria = MemoriaEnUso() - antes;
    int conjuntos = 0;
    while (rc == Db::SQL_SUCCESS || rc == Db::SQL_SUCCESS_WITH_INFO) {
        ++conjuntos;
        rc = odbc.MoreResults(stmt);
    }
    return rc == Db::SQL_NO_DATA ? conjuntos : -1;
}

// 20,000 calls of one small result set each, in one text and one text per call.
bool LoteDeLlamadas(const QString& archivo)
{
    Db::OdbcLocal odbc(archivo);
    Db::Handle env = nullptr, dbc = nullptr, stmt = nullptr;
    odbc.AllocEnv(&env);
    odbc.AllocConnect(env, &dbc);
    odbc.DriverConnect(dbc, 0, "DSN=ZOLM", Db::SQL_NTS, nullptr, 0, nullptr, 0);
    odbc.AllocStmt(dbc, &stmt);
    QByteArray lote;
    for (int i = 0; i < kLlamadas; ++i)
        lote += "{Call Bench_Pequena (" + QByteArray::number(i) + ")} ";
    QElapsedTimer reloj;
    reloj.start();
    std::size_t memoria = 0;
    const int enLote = Ejecutar(odbc, stmt, lote, &memoria);
    const double msLote = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    int sueltas = 0;
    for (int i = 0; i < kLlamadas; ++i)
        sueltas += Ejecutar(odbc, stmt, "{Call Bench_Pequena (" + QByteArray::number(i) + ")}");
    const double msSueltas = reloj.nsecsElapsed() / 1e6;
    odbc.FreeStmt(stmt, Db::SQL_DROP);
    odbc.Disconnect(dbc);
    odbc.FreeConnect(dbc);
    odbc.FreeEnv(env);
    if (enLote != kLlamadas || sueltas != kLlamadas) {
        std::fprintf(stderr, "batch failed: %d and %d result sets\n", enLote, sueltas);
        return false;
    }
    const double megas = double(memoria) / (1024 * 1024);
    Medicion::Informar("20,000 calls in one text", msLote, "ms", true, "for reference");
    Medicion::Informar("the same calls as one text each", msSueltas, "ms", true, "for reference");
    Medicion::Informar("memory held by the results of the one text", megas, "MB", megas < 100, "under 100 MB");
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Plataforma::ConservarMemoriaLiberada();  // as the program does at start
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("bench.db");
    if (const QString e = Servidor::CrearBase(archivo); !e.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(e));
        return 1;
    }
    Servidor::RegistrarProcedimiento("Bench_Cien_Mil()", [](Servidor::Contexto& ctx) {
        ctx.Ejecutar(QString::fromLatin1(kConsulta));
    });
    Servidor::RegistrarProcedimiento("Bench_Pequena(@N)", [](Servidor::Contexto& ctx) {
        ctx.Ejecutar(QStringLiteral("SELECT @N AS N, 'Servicio' AS Nombre"));
    });
    if (!LoteDeLlamadas(archivo))
        return 1;

    Db::OdbcLocal odbc(archivo);
    ClsAplicacion aplicacion(odbc);
    QString conexion;
    aplicacion.Connect(0, conexion);

    // Best of fifteen each, the two in turn, so that both meet the same machine.
    double crudo = 1e300, cliente = 1e300;
    for (int vez = 0; vez < 15; ++vez) {
        crudo = std::min(crudo, PasoCrudo(archivo));
        bool cargo = false;
        cliente = std::min(cliente, Medicion::MejorMs(1, [&] { cargo = aplicacion.ConsultarSQL(Llamada("Bench_Cien_Mil")); }));
        if (!cargo || aplicacion.cantidad() != kFilas) {
            std::fprintf(stderr, "load failed: %d rows\n", aplicacion.cantidad());
            return 1;
        }
        aplicacion.LimpiarVectorDatos();
    }
    std::printf("\n");
    Medicion::Informar("raw SQLite step of 100,000 rows x 10", crudo, "ms", true, "reference");
    Medicion::Informar("ConsultarSQL of the same rows", cliente, "ms", cliente <= 1.15 * crudo,
                       "at most 1.15x the raw step");
    std::printf("\nratio: %.2fx\n", cliente / crudo);
    return 0;
}
