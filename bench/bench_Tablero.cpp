// The services-on-sale board with 20,000 services of one day: the search
// from its call to the painted grid against the two server calls alone,
// grouping and sorting those rows, the grid's memory against the rows'
// text, and repainting while scrolling. Prints the figures and whether each
// target is met.

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sqlite3.h>

#include "Medicion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/OdbcLocal.h"
#include "platform/Memoria.h"
#include "platform/ArchivosPrograma.h"
#include "platform/GrillaDatos.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "server/engine/BaseDeDatos.h"
#include "server/engine/Dialecto.h"
#include "services/board/frmServiciosEnVenta.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

namespace {

using Medicion::Informar;
using Medicion::MejorMs;

// Spread over the day by i % 1440, this gives 14 services to each minute up to 21:19 and 13 to
// each later one (20,000 = 13 * 1440 + 1,280).
constexpr int kServicios = 20000;
// AgrandarDemo fills the day this far from today and main searches the same one, so both have to
// use this constant.
constexpr int kDiaBench = 45;   // days ahead: past the demo's month

// Bytes malloc has handed out from its heap and not had back. The window, Qt and SQLite own part
// of them, so only the difference between two readings says anything about the grid.
std::size_t HeapUsado() { return mallinfo2().uordblks; }

// 20,000 services on one day, each a copy of a demo service with its own
// code and minute, so journeys, crews, buses and marks vary as in the demo.
QString AgrandarDemo(const QString& archivo)
{
    sqlite3* db = nullptr;
    sqlite3_open(archivo.toUtf8().constData(), &db);
    // SQLite keeps collations per connection, so this one needs them registered before its first
    // statement.
    Servidor::RegistrarDialecto(db);  // the collations the columns are declared with
    const QString dia = RelojSistema::Hoy().addDays(kDiaBench).toString("yyyy-MM-dd");
    // Molde numbers the demo services from 0 without gaps, so n.i % count picks exactly one for
    // each new row: with 3 of them, i = 7 copies number 1. Two neighbours share a code but not a
    // minute: i = 14 and 15 are both '0007', at 00:14 and 00:15. The last code is 19999 / 2 =
    // 9999, so a larger kServicios would outgrow the four digits. The arrival is the new departure
    // plus the copied service's own duration in whole minutes.
    const QString sql = QStringLiteral(
        "CREATE TEMP TABLE Molde AS SELECT ROW_NUMBER() OVER (ORDER BY ServicioId) - 1 AS k, * FROM Servicios "
        " WHERE Empresa = 'ZOL' AND Estado <> 'SE';"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
        "INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, "
        " AgenciaTrafico, Linea, Grupo, Pool, Calidad, TipoServicio, Refuerzo, Prioritario, Notificado, Vendidos, "
        " Transacciones, Parados, Comentario, Anuncio, OrdenSalida, NroOrdenSalida, EmpresaInterno, Interno, Chofer1, "
        " EmpresaChofer1, Chofer2, EmpresaChofer2, Azafata, EmpresaAzafata, Chofer1Reintegro, Chofer2Reintegro, "
        " Azafata1Reintegro, Reintegros, Embarque, Promocion, PromocionTipo, IdaVuelta, IdaVueltaTipo, EsIda, "
        " VinculacionEstado, Especial, CNRTListaPaxAutom, CNRTListaEstado, TarifaTipo, ContratoRef, ContratoTipoServ, "
        " CaracteristicaServ, InfoPlantilla, IdOperador, KmsPactados, HorasPactadas, LlevaAzafata, DosConductores, "
        " AcuerdoComercial, FueraLineaOrigen, FueraLineaDestino, AltaFecha, AltaUsuario) "
        "SELECT 'ZOL', printf('%04d', n.i / 2), datetime('%2', '+' || (n.i % 1440) || ' minutes'), m.Tipo, m.Clase, "
        " m.Recorrido, m.Distribucion, m.Estado, datetime('%2', '+' || (n.i % 1440) || ' minutes', "
        " '+' || CAST((julianday(m.Llegada) - julianday(m.Fecha)) * 1440 AS INT) || ' minutes'), m.AgenciaTrafico, "
        " m.Linea, m.Grupo, m.Pool, m.Calidad, m.TipoServicio, m.Refuerzo, m.Prioritario, m.Notificado, m.Vendidos, "
        " m.Transacciones, m.Parados, m.Comentario, m.Anuncio, m.OrdenSalida, m.NroOrdenSalida, m.EmpresaInterno, "
        " m.Interno, m.Chofer1, m.EmpresaChofer1, m.Chofer2, m.EmpresaChofer2, m.Azafata, m.EmpresaAzafata, "
        " m.Chofer1Reintegro, m.Chofer2Reintegro, m.Azafata1Reintegro, m.Reintegros, m.Embarque, m.Promocion, "
        " m.PromocionTipo, m.IdaVuelta, m.IdaVueltaTipo, m.EsIda, m.VinculacionEstado, m.Especial, m.CNRTListaPaxAutom, "
        " m.CNRTListaEstado, m.TarifaTipo, m.ContratoRef, m.ContratoTipoServ, m.CaracteristicaServ, m.InfoPlantilla, "
        " m.IdOperador, m.KmsPactados, m.HorasPactadas, m.LlevaAzafata, m.DosConductores, m.AcuerdoComercial, "
        " m.FueraLineaOrigen, m.FueraLineaDestino, m.AltaFecha, m.AltaUsuario "
        "FROM n JOIN Molde m ON m.k = n.i % (SELECT count(*) FROM Molde);"
        "DROP TABLE Molde;")
                            .arg(kServicios)
                            .arg(dia + " 00:00:00");
    char* error = nullptr;
    // Stays empty when everything ran, which is how main tells success from failure.
    QString mensaje;
    // sqlite3_exec runs the statements in order and stops at the first that fails.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        mensaje = QString::fromUtf8(error);
    // The text has already been copied into mensaje, and freeing null does nothing, so success
    // needs no branch.
    sqlite3_free(error);
    sqlite3_close(db);
    return mensaje;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first. A
    // value already in the environment wins, which lets the bench run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    Plataforma::ConservarMemoriaLiberada();  // as the program does at start
    // Deletes the folder when destroyed. Being declared before the connection and the window, it
    // outlives both, and the database file stays in place while they exist.
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("bench.db"));
    if (const QString error = Servidor::CrearBase(archivo); !error.isEmpty()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    if (const QString error = AgrandarDemo(archivo); !error.isEmpty()) {
        std::fprintf(stderr, "larger demo: %s\n", qPrintable(error));
        return 1;
    }
    Db::OdbcLocal odbc(archivo);
    ClsAplicacion app(odbc);
    QString conexion = QStringLiteral("DSN=ZOLM");
    app.Connect(0, conexion);
    app.Usuario = "SUPERV";
    app.Legajo = "1001";
    app.Empresa = "ZOL";
    app.Agencia = "RET001";
    app.Modulo = "2";
    // These globals point at locals of main. They are set before the permissions are loaded and
    // the window is built.
    NEEDED1::Aplicacion = &app;
    NEEDED1::EmpresaSesion = "ZOL";
    ClsSeguridad seguridad;
    NEEDED1::Seguridad = &seguridad;
    seguridad.CargarColleccionesPermisos();
    ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
    Plataforma::FijarCarpetaPrograma(carpeta.path());

    frmServiciosEnVenta tablero;
    tablero.show();
    tablero.resize(1600, 1000);
    // Handles the pending show and resize events now, so that they do not fall inside the first
    // timing.
    QApplication::processEvents();
    const QDate dia = RelojSistema::Hoy().addDays(kDiaBench);
    tablero.Te_fec_desde->SetFecha(dia);
    tablero.TE_fec_hasta->SetFecha(dia);
    // Taken once the dates are set, so the bare server calls search the same single day as the
    // board.
    QStringList argumentos = tablero.ArgumentosBusqueda();

    // The two server calls alone: the search and the read of its rows into the buffer.
    int filas = 0;
    // The first call answers with the key its rows were stored under, and the second reads them by
    // that key. The key has to be copied out before the second query replaces the result.
    const auto llamadasServidor = [&] {
        Llamada busqueda(QStringLiteral("Servicios_Grilla_TmpGrabar12"));
        for (const QString& a : argumentos)
            busqueda.Texto(a);
        app.ConsultarSQL(busqueda);
        const QString clave = app.Campo(QStringLiteral("Conexion"));
        app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Grilla_TmpLeer8")).Texto(clave));
        filas = app.cantidad();
    };
    // An untimed run, which also leaves the rows in the buffer for the text count below.
    llamadasServidor();
    const MatrizTexto datos = app.VectorDatos();
    // The memory targets use the UTF-8 bytes; the characters are UTF-16 units. "Córdoba" counts 7
    // characters and 8 bytes.
    std::size_t textoUtf8 = 0, textoCaracteres = 0;
    for (int f = 1; f <= datos.Filas(); ++f)
        for (int c = 1; c <= datos.Columnas(); ++c) {
            const QStringView v = datos.Vista(c, f);
            textoCaracteres += std::size_t(v.size());
            textoUtf8 += std::size_t(v.toUtf8().size());
        }
    std::printf("%d services x %d columns, %.1f MB of row text (UTF-8), %.1f M characters\n", filas, datos.Columnas(),
                textoUtf8 / 1e6, textoCaracteres / 1e6);
    app.LimpiarVectorDatos();

    GrillaDatos* grilla = tablero.dxDBGrid1;
    QTreeView* vista = grilla->Vista();
    // The server calls and the same search from the board to its painted
    // grid: the best of fifteen of each, in turn, so that both meet the same machine
    // (a round is about 400 ms: fewer leave the machine's noise in the ratio).
    double servidor = 1e300, busqueda = 1e300;
    for (int vez = 0; vez < 15; ++vez) {
        servidor = std::min(servidor, MejorMs(1, llamadasServidor));
        // Sits between the two timings, so dropping the rows of the bare calls is charged to
        // neither.
        app.LimpiarVectorDatos();
        // repaint() draws before it returns, whereas update() would only queue the paint and leave
        // it out of the figure.
        busqueda = std::min(busqueda, MejorMs(1, [&] {
            tablero.BuscarServicios();
            vista->viewport()->repaint();
        }));
    }
    const int mostradas = grilla->CantidadFilas();

    // Each pass first removes the grouping left by the one before, so the grouping is built anew
    // every time.
    const double agrupar = MejorMs(3, [&] {
        grilla->Agrupar({});
        grilla->Agrupar({QStringLiteral("Ori")});
        vista->viewport()->repaint();
    });
    const double agruparDos = MejorMs(3, [&] {
        grilla->Agrupar({});
        grilla->Agrupar({QStringLiteral("Ori"), QStringLiteral("Est.")});
        vista->viewport()->repaint();
    });
    // The sorts are timed on ungrouped rows.
    grilla->Agrupar({});
    // A pass makes two sorts and two paints, hence the half: a pass of 120 ms is reported as 60.
    // Changing column each time keeps a sort from finding its rows already in order.
    const double ordenar = MejorMs(3, [&] {
        grilla->Ordenar(QStringLiteral("Camino"), Qt::AscendingOrder);
        vista->viewport()->repaint();
        grilla->Ordenar(QStringLiteral("Hora"), Qt::DescendingOrder);
        vista->viewport()->repaint();
    }) / 2;

    // Memory the grid holds: its rows, their order and groups, and all it
    // allocates besides (measured as the heap's growth over a fresh read).
    tablero.VaciarGrilla();
    malloc_trim(0);
    // The baseline is read with the grid emptied, so the growth is what refilling it takes.
    const std::size_t antes = HeapUsado();
    // Reads again under the key of the last search, without searching anew.
    tablero.LeerGrilla(tablero.ConexionBusqueda);
    // The read buffer goes before the second measure, so that it is not counted as the grid's.
    app.LimpiarVectorDatos();
    malloc_trim(0);
    const std::size_t heap = HeapUsado() - antes;
    const qsizetype propia = grilla->MemoriaDatos();

    QScrollBar* barra = vista->verticalScrollBar();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 200; ++i) {
        // Multiplying before dividing makes the last step (i = 199) land exactly on the maximum;
        // with a maximum of 1,990 each step moves 10.
        barra->setValue(barra->maximum() * i / 199);
        vista->viewport()->repaint();
    }
    // Milliseconds for all 200 frames together; the target below divides them, so a total of 1,000
    // passes at 5 a frame.
    const double desplazar = double(t.nsecsElapsed()) / 1e6;

    std::printf("\n");
    // Reference figures have no target, so they are passed as met.
    Informar("the two server calls alone (search and read)", servidor, "ms", true, "reference");
    Informar("search to painted grid", busqueda, "ms", busqueda <= 1.1 * servidor, "at most 1.1x the server calls");
    Informar("grouping by a column", agrupar, "ms", agrupar < 150, "under 150 ms");
    Informar("grouping by two columns", agruparDos, "ms", agruparDos < 150, "under 150 ms");
    Informar("sorting by a column", ordenar, "ms", ordenar < 150, "under 150 ms");
    // Compared in bytes and only printed in MB: 4 MB of text allows 12 MB of heap.
    Informar("grid memory, heap growth", heap / 1e6, "MB", heap <= 3 * textoUtf8, "at most 3x the rows' UTF-8 text");
    Informar("grid memory, its own count", propia / 1e6, "MB", propia <= qsizetype(3 * textoUtf8), "at most 3x the rows' UTF-8 text");
    Informar("200 repaints while scrolling", desplazar, "ms", desplazar / 200 <= 16, "under a frame each");
    std::printf("\nrows shown %d; ratios: search/server %.2f, heap/text %.2f, own/text %.2f\n", mostradas,
                busqueda / servidor, double(heap) / double(textoUtf8), double(propia) / double(textoUtf8));
    NEEDED1::Aplicacion = nullptr;
    NEEDED1::Seguridad = nullptr;
    // A missed target shows only in the printed lines; the exit code is 1 just for a failed
    // set-up.
    return 0;
}
