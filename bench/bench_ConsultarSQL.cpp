// Loading 100,000 rows x 10 columns through ConsultarSQL from the embedded
// server, beside stepping the same query with the raw SQLite C API.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "app/ClsAplicacion.h"
#include "db/OdbcLocal.h"
#include "server/engine/BaseDeDatos.h"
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
    sqlite3_open(archivo.toUtf8().constData(), &db);
    QElapsedTimer reloj;
    reloj.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kConsulta, -1, &st, nullptr);
    long long suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 10; ++c)
            suma += sqlite3_column_bytes(st, c), sqlite3_column_text(st, c);
    sqlite3_finalize(st);
    const double ms = reloj.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return suma > 0 ? ms : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("bench.db");
    if (const QString e = Servidor::CrearBase(archivo); !e.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(e));
        return 1;
    }
    Servidor::RegistrarProcedimiento("Bench_Cien_Mil()", [](Servidor::Contexto& ctx) {
        ctx.Ejecutar(QString::fromLatin1(kConsulta));
    });

    Db::OdbcLocal odbc(archivo);
    ClsAplicacion aplicacion(odbc);
    QString conexion;
    aplicacion.Connect(0, conexion);

    const double crudo = PasoCrudo(archivo);
    QElapsedTimer reloj;
    reloj.start();
    const bool cargo = aplicacion.ConsultarSQL("{Call Bench_Cien_Mil}");
    const double cliente = reloj.nsecsElapsed() / 1e6;
    if (!cargo || aplicacion.cantidad() != kFilas) {
        std::fprintf(stderr, "load failed: %d rows\n", aplicacion.cantidad());
        return 1;
    }
    std::printf("raw SQLite step: %.1f ms\nConsultarSQL:    %.1f ms\nratio:           %.2fx\n", crudo,
                cliente, cliente / crudo);
    return 0;
}
