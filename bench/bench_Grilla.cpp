// Loading 100,000 rows x 20 columns from the embedded server: the grid
// loader against the buffer load alone and against a plain QTableWidget,
// measured in turn (the best of several rounds); memory of the loaded grid
// against the raw text of its cells; repaint time while scrolling. Prints the
// figures and whether each target is met.

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <malloc.h>

#include "Medicion.h"
#include "app/ClsAplicacion.h"
#include "db/OdbcLocal.h"
#include "platform/Memoria.h"
#include "platform/vaSpread.h"
#include "server/engine/BaseDeDatos.h"

namespace {

using Medicion::Informar;
using Medicion::MejorMs;

constexpr int kFilasBench = 100000;
constexpr int kVeces = 15;  // rounds of the three loads

std::size_t HeapUsado() { return mallinfo2().uordblks; }

// Repaints a view at 200 scroll positions spread over its rows.
double DesplazarMs(QAbstractScrollArea* vista)
{
    vista->resize(1200, 800);
    vista->show();
    QApplication::processEvents();
    QScrollBar* barra = vista->verticalScrollBar();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 200; ++i) {
        barra->setValue(barra->maximum() * i / 199);
        vista->viewport()->repaint();
    }
    return double(t.nsecsElapsed()) / 1e6;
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
    Db::OdbcLocal odbc(archivo);
    ClsAplicacion app(odbc);
    QString conexion = QStringLiteral("DSN=ZOLM");
    app.Connect(0, conexion);
    const Llamada sql = Llamada(QStringLiteral("Prueba_Filas_Bench")).Entero(kFilasBench);

    // Raw text of the cells, from one buffer load.
    app.ConsultarSQL(sql);
    std::size_t bruto = 0;
    const MatrizTexto datos = app.VectorDatos();
    for (int f = 1; f <= datos.Filas(); ++f)
        for (int c = 1; c <= datos.Columnas(); ++c)
            bruto += std::size_t(datos.Valor(c, f).toUtf8().size());
    const int columnas = datos.Columnas();
    std::printf("%d rows x %d columns, %.1f MB of cell text\n", datos.Filas(), columnas, bruto / 1e6);

    // The three loads in turn, the best of each, so all meet the same machine.
    // Each goes as a window's reload: the buffer and the grid let go of their
    // last rows, the table is made and dropped.
    auto grilla = std::make_unique<vaSpread>();
    double buffer = 1e300, carga = 1e300, tabla = 1e300;
    for (int vez = 0; vez < kVeces; ++vez) {
        buffer = std::min(buffer, MejorMs(1, [&] { app.ConsultarSQL(sql); }));
        carga = std::min(carga, MejorMs(1, [&] { app.CargarSQL(grilla.get(), sql, false, true); }));
        tabla = std::min(tabla, MejorMs(1, [&] {
            app.ConsultarSQL(sql);
            const MatrizTexto filas = app.VectorDatos();
            QTableWidget t;
            t.setColumnCount(filas.Columnas());
            t.setRowCount(filas.Filas());
            for (int f = 1; f <= filas.Filas(); ++f)
                for (int c = 1; c <= filas.Columnas(); ++c)
                    t.setItem(f - 1, c - 1, new QTableWidgetItem(filas.Valor(c, f)));
        }));
    }

    // Memory of one load into a new grid.
    app.LimpiarVectorDatos();
    grilla.reset();
    malloc_trim(0);
    const std::size_t antes = HeapUsado();
    grilla = std::make_unique<vaSpread>();
    app.CargarSQL(grilla.get(), sql, false, true);
    app.LimpiarVectorDatos();   // the statement lets go of the server's rows
    malloc_trim(0);
    const std::size_t memoria = HeapUsado() - antes;

    const double desplazarGrilla = DesplazarMs(grilla.get());

    // The fill alone, from rows already in memory: grid cells against table items.
    app.ConsultarSQL(sql);
    const MatrizTexto enMemoria = app.VectorDatos();
    double llenarGrilla = 1e300, llenarTabla = 1e300;
    for (int vez = 0; vez < kVeces; ++vez) {
        llenarGrilla = std::min(llenarGrilla, MejorMs(1, [&] {
            vaSpread g;
            g.SetReDraw(false);
            g.SetMaxCols(enMemoria.Columnas());
            g.SetMaxRows(enMemoria.Filas());
            for (int f = 1; f <= enMemoria.Filas(); ++f)
                for (int c = 1; c <= enMemoria.Columnas(); ++c)
                    g.SetText(c, f, enMemoria.Vista(c, f).toString());
            g.SetReDraw(true);
        }));
        llenarTabla = std::min(llenarTabla, MejorMs(1, [&] {
            QTableWidget t(enMemoria.Filas(), enMemoria.Columnas());
            for (int f = 1; f <= enMemoria.Filas(); ++f)
                for (int c = 1; c <= enMemoria.Columnas(); ++c)
                    t.setItem(f - 1, c - 1, new QTableWidgetItem(enMemoria.Vista(c, f).toString()));
        }));
    }
    app.ConsultarSQL(sql);
    const MatrizTexto filas = app.VectorDatos();
    QTableWidget tablaVisible(filas.Filas(), filas.Columnas());
    for (int f = 1; f <= filas.Filas(); ++f)
        for (int c = 1; c <= filas.Columnas(); ++c)
            tablaVisible.setItem(f - 1, c - 1, new QTableWidgetItem(filas.Valor(c, f)));
    // Same column widths and row height as the grid, so both paint the same cells.
    for (int c = 0; c < tablaVisible.columnCount(); ++c)
        tablaVisible.setColumnWidth(c, grilla->columnWidth(c));
    tablaVisible.verticalHeader()->setDefaultSectionSize(grilla->verticalHeader()->defaultSectionSize());
    const double desplazarTabla = DesplazarMs(&tablaVisible);

    std::printf("\n");
    Informar("ConsultarSQL (buffer load)", buffer, "ms", true, "reference");
    Informar("CargarSQL into the grid", carga, "ms", carga <= 1.2 * buffer, "at most 1.2x the buffer load");
    Informar("ConsultarSQL + QTableWidget items", tabla, "ms", 2.5 * carga <= tabla, "grid at least 2.5x faster");
    Informar("grid cells from rows in memory", llenarGrilla, "ms", 2 * llenarGrilla <= llenarTabla,
             "at least 2x faster than table items");
    Informar("QTableWidget items from rows in memory", llenarTabla, "ms", true, "reference");
    Informar("grid memory", memoria / 1e6, "MB", memoria <= 3 * bruto, "at most 3x the cell text");
    Informar("grid: 200 repaints while scrolling", desplazarGrilla, "ms", true, "for reference");
    Informar("QTableWidget: 200 repaints while scrolling", desplazarTabla, "ms", desplazarGrilla <= desplazarTabla,
             "grid not slower");
    std::printf("\nratios: load/buffer %.2f, QTableWidget/load %.2f, memory/text %.2f\n", carga / buffer,
                tabla / carga, double(memoria) / double(bruto));
    return 0;
}
