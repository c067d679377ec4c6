// The services diagram over a month with 2,000 grid rows (1,000 service
// labels running every day, 31,000 bars): the search from its call to the
// painted grid against the server call alone, and the repaint after a scroll.
// Prints the figures and whether each target is met.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>

#include "Medicion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/diagrams/GrillaDiagrama.h"
#include "crew/diagrams/frmGrillaServicios.h"
#include "db/OdbcLocal.h"
#include "platform/fpDateTime.h"
#include "server/engine/BaseDeDatos.h"
#include "server/engine/Procedimientos.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

namespace {

using Medicion::MejorMs;

// These counts repeat the limits in the SQL below, where s runs from 0 to 999 and d from 0 to 30:
// 1,000 x 31 = 31,000 rows. Changing one side alone makes the row check in main fail. Col1 moves
// 24 per day and one per hour: label 15 on the third day (d.n = 2) goes from 2 + 48 + 1 = 51 to
// 59.
constexpr int kServicios = 1000;
constexpr int kDias = 31;

// The rows of the diagram's search: every label every day, alternately
// complete, partial and empty, an hour's drift between labels.
const char* kFilas = R"(
CREATE TABLE BancoDiagrama AS
WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < 999),
               d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 30)
SELECT 'ZOL ' || printf('%04d', s.n) AS Serv,
       'ZOL' || printf('%04d', s.n) || printf('%02d/01/2027 %02d:00', d.n + 1, s.n % 14) AS Cadena,
       CASE WHEN s.n % 3 < 2 THEN '1001' ELSE '' END AS Chofer1,
       CASE WHEN s.n % 3 = 0 THEN '1003' ELSE '' END AS Chofer2,
       '' AS Azafata,
       CASE WHEN s.n % 3 = 0 THEN '9BZM0004517' ELSE '' END AS Chasis,
       '0' AS LlevaAzafata,
       2 + 24 * d.n + s.n % 14 AS Col1,
       2 + 24 * d.n + s.n % 14 + 8 AS Col2,
       '0' AS Fuera, '0' AS VacioLinea
  FROM s, d;
)";

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so the default has to be set before
    // that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("bench.db"));
    if (const QString error = Servidor::CrearBase(archivo); !error.isEmpty()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    Db::OdbcLocal odbc(archivo);
    ClsAplicacion app(odbc);
    QString conexion = QStringLiteral("DSN=ZOLM");
    app.Connect(0, conexion);
    app.Empresa = QStringLiteral("ZOL");
    app.Usuario = QStringLiteral("SUPERV");
    NEEDED1::Aplicacion = &app;
    ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;

    // The rows are built once into a table, outside the timings, so the timed procedure reads and
    // sorts them without running the recursion in every round.
    Servidor::RegistrarProcedimiento(QStringLiteral("Banco_Preparar()"),
                                     [](Servidor::Contexto& c) { c.Ejecutar(QString::fromLatin1(kFilas)); });
    app.EjecutarSQL(Llamada(QStringLiteral("Banco_Preparar")));
    // Accepts the search's parameters but uses none of them: the filters set on the window can
    // change the arguments sent, not the rows returned.
    Servidor::RegistrarProcedimiento(
        QStringLiteral("Servicios_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta, @Servicio, @RegionOrigen, @RegionDestino, "
                       "@ParadaOrigen, @ParadaDestino, @ParadaPasaPor, @Linea, @Estado, @FiltroGeografico, @VaciosLinea, "
                       "@Refuerzos, @Pool, @FueraLinea, @Grupo, @Agencia)"),
        [](Servidor::Contexto& c) { c.Ejecutar(QStringLiteral("SELECT * FROM BancoDiagrama ORDER BY Serv, Col1")); });

    frmGrillaServicios d;
    d.EmpresaSeleccionada = QStringLiteral("ZOL Zolm Bus");
    d.lblEmpresa->setText(QStringLiteral("ZOL Zolm Bus"));
    d.lblOficinaTrafico->setText(QStringLiteral("(Todas)"));
    d.chkTodos->setChecked(true);
    // The range matches the month written into Cadena, January 2027, whose 31 days are kDias.
    d.Te_fec_desde->SetValue(QStringLiteral("01/01/2027"));
    d.TE_fec_hasta->SetValue(QStringLiteral("31/01/2027"));
    d.Cargar();
    d.resize(1366, 740);
    d.show();
    QApplication::processEvents();

    Llamada llamada(QStringLiteral("Servicios_Diagrama_Grilla4"));
    for (const QString& argumento : d.ArgumentosBusqueda())
        llamada.Texto(argumento);
    // In turn, so that both meet the same machine: the best of fifteen rounds of each.
    int filasServidor = 0;
    double servidor = 1e300, pintado = 1e300;
    for (int vez = 0; vez < 15; ++vez) {
        servidor = std::min(servidor, MejorMs(1, [&] {
            app.ConsultarSQL(llamada);
            filasServidor = app.cantidad();
        }));
        // repaint() paints before it returns, so the drawing falls inside the measure; update()
        // would just queue it.
        pintado = std::min(pintado, MejorMs(1, [&] {
            d.Buscar();
            d.Grilla->viewport()->repaint();
        }));
    }
    std::printf("%d bars from the server, %d grid rows over %d days\n", filasServidor, d.Grilla->MaxRows(), d.Grilla->Dias());
    // A grid left empty would paint quickly and give flattering figures, so none are reported
    // unless the last server call returned all 31,000 bars and the grid has its rows.
    if (filasServidor != kServicios * kDias || d.Grilla->MaxRows() < 2000) {
        std::fprintf(stderr, "the diagram did not load the rows\n");
        return 1;
    }
    Medicion::Informar("server call alone", servidor, "ms", true, "for reference");
    Medicion::Informar("search call to painted diagram", pintado, "ms", true, "for reference");
    const double razon = pintado / servidor;
    Medicion::Informar("painted diagram / server call", razon, "x", razon <= 1.2, "at most 1.2x");

    // A page down at a time through the rows, each repaint on its own.
    constexpr int kPasos = 100;
    // Whole rows per page, taking the height of row 1 for all: 600 px over 20 px gives 30. The
    // inner max avoids a division by zero, the outer one keeps the step at one row or more.
    const int pagina = std::max(1, d.Grilla->viewport()->height() / std::max(1, d.Grilla->PixelesFila(1)));
    double peor = 0;
    // The mean comes from the fastest of the three passes and includes SetTopRow; peor times the
    // repaint alone and keeps the slowest of all 300.
    const double desplazar = MejorMs(3, [&] {
        for (int i = 0; i < kPasos; ++i) {
            // The modulo wraps to the top before the last page is passed. With 2,000 rows and
            // pages of 30, step 65 gives 1950 % 1970 and top row 1951, step 66 gives 1980 % 1970
            // and row 11.
            d.Grilla->SetTopRow(1 + (i * pagina) % std::max(1, d.Grilla->MaxRows() - pagina));
            QElapsedTimer t;
            t.start();
            d.Grilla->viewport()->repaint();
            peor = std::max(peor, double(t.nsecsElapsed()) / 1e6);
        }
    });
    const double porRepintado = desplazar / kPasos;
    Medicion::Informar("scroll repaint, mean", porRepintado, "ms", porRepintado < 16, "under 16 ms");
    Medicion::Informar("scroll repaint, slowest", peor, "ms", peor < 16, "under 16 ms");
    NEEDED1::Aplicacion = nullptr;
    // A missed target is printed but does not change the exit code; 1 means that the setup or the
    // load failed.
    return 0;
}
