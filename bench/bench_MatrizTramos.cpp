// The stretch matrix of a promotion template over a 40-stop journey (780
// stretches on 3 pages): the services search of the template editor, from
// the call to the first page painted, against the server call alone (the
// same result sets read, nothing drawn); then typing a value into a cell
// and committing it, painted. Prints the figures and whether each target is
// met: the search at most 1.3 times the call, a cell edit under 16 ms.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "Medicion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/OdbcLocal.h"
#include "platform/CuadroCombo.h"
#include "platform/Memoria.h"
#include "platform/fpDateTime.h"
#include "pricing/promotions/GrillaMatrizTramos.h"
#include "pricing/promotions/frmServiciosPromociones2.h"
#include "server/engine/BaseDeDatos.h"
#include "server/engine/Conexion.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

namespace {

using Medicion::MejorMs;

constexpr int kParadas = 40;
constexpr int kVeces = 15;   // rounds of the call and the search

// A journey of 40 stops 25 km apart, and one "Cama" service on it next week.
QString Fixture(const QDate& dia)
{
    QString sql = QStringLiteral("INSERT INTO Recorridos VALUES (9040, 'Bench 40 paradas');");
    for (int i = 1; i <= kParadas; ++i)
        sql += QStringLiteral("INSERT INTO Paradas (Parada, Descripcion) VALUES (%1, 'Parada de prueba %2');"
                              "INSERT INTO RecorridosParadas VALUES (9040, %2, %1);"
                              "INSERT INTO RecorridosHorarios VALUES (9040, %2, %3, %3, %4);")
                   .arg(9000 + i)
                   .arg(i)
                   .arg((i - 1) * 20)
                   .arg((i - 1) * 25);
    sql += QStringLiteral("INSERT INTO Servicios (Empresa, Servicio, Fecha, Recorrido, Linea, Calidad) "
                          "VALUES ('ZOL', 'B040', '%1 10:00:00', 9040, 'B040', 'CA');")
               .arg(dia.toString(Qt::ISODate));
    return sql;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    Plataforma::ConservarMemoriaLiberada();  // as the program does at start
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("bench.db"));
    if (const QString error = Servidor::CrearBase(archivo); !error.isEmpty()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    const QDate dia = QDate::currentDate().addDays(7);
    // A connection of the server's own: its functions (the audit triggers
    // stamp with getdate()) and the collations the columns are declared with.
    sqlite3* base = Servidor::AbrirConexion(archivo, false, nullptr, nullptr);
    const bool escrito = base && sqlite3_exec(base, Fixture(dia).toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(base);
    if (!escrito) {
        std::fprintf(stderr, "fixture failed\n");
        return 1;
    }
    Db::OdbcLocal odbc(archivo);
    ClsAplicacion app(odbc);
    QString conexion = QStringLiteral("DSN=ZOLM");
    app.Connect(0, conexion);
    app.Empresa = QStringLiteral("ZOL");
    app.Usuario = QStringLiteral("SUPERV");
    NEEDED1::Aplicacion = &app;
    NEEDED1::UsuarioSesion = app.Usuario;
    ClsSeguridad seguridad;
    seguridad.CargarColleccionesPermisos();
    NEEDED1::Seguridad = &seguridad;
    ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;

    frmServiciosPromociones2 v;
    v.Empresa = QStringLiteral("ZOL");
    if (!v.Cargar()) {
        std::fprintf(stderr, "the editor did not open\n");
        return 1;
    }
    v.cmbLineas->SetText(QStringLiteral("B040"));
    v.fpFechaDesde->SetFecha(dia);
    v.fpFechaHasta->SetFecha(dia);
    for (QCheckBox* d : v.chkDias)
        d->setChecked(true);
    v.resize(1366, 740);
    v.show();
    v.SSIndexTab1->setCurrentIndex(1);
    QApplication::processEvents();

    // The call alone (every result set read into the buffer, nothing drawn)
    // and the search, in turn, the best of each: so both meet the same machine.
    const auto soloLlamada = [&] {
        app.ConsultarSQLMR(false, Llamada(QStringLiteral("frmServiciosPromociones2_Serv_Buscar2"))
                                      .Texto(v.Empresa).Texto(QStringLiteral("B040")).Texto(QString()).Texto(QString())
                                      .Texto(QString()).Texto(QString()).Texto(QStringLiteral("00:00"))
                                      .Texto(QStringLiteral("23:59")).Texto(dia.toString(QStringLiteral("MM/dd/yyyy")))
                                      .Texto(dia.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59"))
                                      .Texto("1").Texto("1").Texto("1").Texto("1").Texto("1").Texto("1").Texto("1")
                                      .Texto("0").Texto("0").Texto("0").Texto("1"),
                             false);
        while (app.HayMasResultados())
            app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    };
    double llamada = 1e300, busqueda = 1e300;
    for (int vez = 0; vez < kVeces; ++vez) {
        llamada = std::min(llamada, MejorMs(1, soloLlamada));
        busqueda = std::min(busqueda, MejorMs(1, [&] {
            v.BuscarServicios();
            v.grdTramos->viewport()->repaint();
        }));
    }
    std::printf("%d stops, %d pages, %d grid rows on page 1\n", kParadas, v.CantidadPaginas(), v.grdTramos->Rows());
    std::printf("server call alone: %.2f ms\n", llamada);
    Medicion::Informar("search: call, matrix loaded, page 1 painted", busqueda, "ms", busqueda <= 1.3 * llamada,
                       "at most 1.3x the call");
    const double ratio = busqueda / llamada;
    std::printf("%-58s %10.2f x\n", "ratio to the call", ratio);

    // A value typed over the first promotion and committed with Enter, painted.
    GrillaMatrizTramos* g = v.grdTramos;
    int valor = 0;
    const double edicion = MejorMs(20, [&] {
        g->SetCeldaActual(2, 3);
        g->Tecla('1' + valor++ % 9);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(g->Editor(), &enter);
        g->viewport()->repaint();
    });
    Medicion::Informar("typing a value into a cell and committing it", edicion, "ms", edicion < 16, "under 16 ms");
    NEEDED1::Aplicacion = nullptr;
    NEEDED1::Seguridad = nullptr;
    return v.CantidadPaginas() == 3 ? 0 : 1;
}
