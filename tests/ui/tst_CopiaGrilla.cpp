/*
 * Checks the grid helpers of FuncionesVarias on real vaSpread grids: copying a grid as
 * tab-separated text, giving a grid its common look, and loading lists of qualities by
 * distribution or by service. The copy cases share one filler, hide rows and compare the clipboard
 * text exactly. The quality cases create an AplicacionEnServidor before they load, and those by
 * service insert their rows through it first. In these grids row 0 is the header, data starts at
 * row 1 and columns count from 1.
 */
#include "Pruebas.h"

#include "AplicacionEnServidor.h"
#include "TextosCortados.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

#include <QApplication>
#include <QClipboard>

namespace {
// Servicio | Oculta | Sin ancho | Salida, three data rows.
void LlenarGrillaDeCopia(vaSpread& g)
{
    // The first list is grid row 0, the header, so four lists need only three rows. The lists
    // count from 0 and the columns from 1: filas[1][3], "22:30", lands in column 4, row 1.
    const QList<QStringList> filas = {{"Servicio", "Oculta", "Sin ancho", "Salida"},
                                      {"1020", "x", "y", "22:30"},
                                      {"3040", "x", "y", "21:00"},
                                      {"5060", "x", "y", "06:15"}};
    g.SetMaxCols(4);
    g.SetMaxRows(3);
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 1; c <= 4; ++c)
            g.SetText(c, f, filas[f][c - 1]);
    // Two ways for a column to be out of sight, the hidden flag and a width of zero. The copy must
    // skip both, or "x" and "y" would turn up in the text.
    g.SetColHidden(2, true);
    g.SetColWidth(3, 0);
}
} // namespace

class PruebaCopiaGrilla : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texto_data()
    {
        QTest::addColumn<QList<int>>("ocultas");
        QTest::addColumn<bool>("soloVisibles");
        QTest::addColumn<QString>("texto");
        QTest::newRow("todas") << QList<int>{} << true << "Servicio\tSalida\r\n1020\t22:30\r\n3040\t21:00\r\n5060\t06:15";
        QTest::newRow("fila oculta fuera") << QList<int>{2} << true << "Servicio\tSalida\r\n1020\t22:30\r\n5060\t06:15";
        // Hiding row 3 also takes the break before it: the text ends at "21:00", with no "\r\n"
        // after it.
        QTest::newRow("ultima oculta sin salto final") << QList<int>{3} << true << "Servicio\tSalida\r\n1020\t22:30\r\n3040\t21:00";
        // The flag governs rows only: without it hidden rows are copied, while columns 2 and 3
        // still stay out.
        QTest::newRow("ocultas sin la bandera") << QList<int>{1, 2, 3} << false
                                                 << "Servicio\tSalida\r\n1020\t22:30\r\n3040\t21:00\r\n5060\t06:15";
        QTest::newRow("la cabecera siempre") << QList<int>{1, 2, 3} << true << "Servicio\tSalida";
    }
    void texto()
    {
        QFETCH(QList<int>, ocultas);
        QFETCH(bool, soloVisibles);
        QFETCH(QString, texto);
        vaSpread g;
        LlenarGrillaDeCopia(g);
        for (int f : ocultas)
            g.SetRowHidden(f, true);
        // The copy must leave the grid's current cell where it found it. In "fila oculta fuera"
        // row 2 is itself hidden, and the position has to survive there too.
        g.SetCol(4);
        g.SetRow(2);
        FuncionesVarias::GrillaCopiarAlPortapapeles(&g, soloVisibles);
        QCOMPARE(QApplication::clipboard()->text(), texto);
        QCOMPARE(g.Col(), 4);
        QCOMPARE(g.Row(), 2);
    }

    void celdasDanElTextoQueMuestran()
    {
        vaSpread g;
        g.SetMaxCols(2);
        g.SetMaxRows(1);
        g.SetText(1, 0, "Importe");
        // Rows -1 to -1 format the whole column, so the "12.5" stored afterwards is copied as
        // "12.50", the text the cell shows.
        g.Celdas(1, -1, 1, -1).SetCellType(TipoCelda::Decimal).SetTypeFloatDecimalPlaces(2);
        g.SetText(1, 1, "12.5");
        g.SetText(2, 1, "x");
        // Column 2 has no header text: the grid shows its letter.
        QCOMPARE(FuncionesVarias::TextoParaPortapapeles(&g, true), QString("Importe\tB\r\n12.50\tx"));
    }
};
ZOLM_PRUEBA(PruebaCopiaGrilla)

class PruebaGrillasCompartidas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void configurarGrilla()
    {
        vaSpread g;
        g.SetMaxCols(3);
        g.SetMaxRows(2);
        // The grid starts as the opposite of what is expected (bold, unlocked, blocks selectable),
        // so ConfigurarGrilla has to overwrite these settings and cannot pass by leaving them
        // alone.
        g.Celdas(-1, -1, -1, -1).SetFontBold(true).SetLock(false);
        g.SetSelectBlockOptions(OpcionBloque::Todo);
        FuncionesVarias::ConfigurarGrilla(&g);
        QCOMPARE(g.OperationMode(), ModoOperacion::Fila);
        QCOMPARE(g.SelectBlockOptions(), 0);
        QVERIFY(g.ReDraw());
        // Points are column, row: the first and last data cells, then a column header and a row
        // header, since the style must reach the headers too.
        for (const QPoint& celda : {QPoint(1, 1), QPoint(3, 2), QPoint(2, 0), QPoint(0, 1)}) {
            const EstiloCelda e = g.Efectivo(celda.x(), celda.y());
            QVERIFY(e.bloqueada);
            QVERIFY(!e.fuente.bold() && !e.fuente.italic());
            QCOMPARE(e.fuente.pointSizeF(), 8.0);
            QCOMPARE(e.fuente.family(), QString("Ms Sans Serif"));
        }
        g.SetMaxRows(5); // rows added later are locked too
        QVERIFY(g.Efectivo(1, 5).bloqueada);
    }

    void calidadesDeDistribucion_data()
    {
        QTest::addColumn<QString>("distribucion");
        QTest::addColumn<int>("filas");
        QTest::addColumn<double>("anchoDescripcion");
        QTest::newRow("cinco calidades") << "3" << 5 << 41.5;
        QTest::newRow("dos calidades") << "1" << 2 << 43.0;
        QTest::newRow("sin calidades") << "99" << 0 << 43.0;
    }
    void calidadesDeDistribucion()
    {
        QFETCH(QString, distribucion);
        QFETCH(int, filas);
        QFETCH(double, anchoDescripcion);
        AplicacionEnServidor a;
        vaSpread g;
        // The result tells whether rows came. "99" gives false, yet the width and the read-only
        // mode must be set and no message shown.
        QCOMPARE(FuncionesVarias::CargarCalidadesDistribucion("ZOL", &g, distribucion), filas > 0);
        QCOMPARE(g.MaxRows(), filas);
        QCOMPARE(g.ColWidth(3), anchoDescripcion);
        QCOMPARE(g.OperationMode(), ModoOperacion::SoloLectura);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        if (filas == 0)
            return;
        QCOMPARE(g.GetText(2, 0), QString("Código"));
        QCOMPARE(g.GetText(3, 0), QString("Descripción"));
        QVERIFY(g.ColWidth(4) == 0 || g.ColHidden(4));
        const EstiloCelda codigo = g.Efectivo(2, 1);
        QVERIFY(codigo.fuente.bold());
        QCOMPARE(codigo.alineacionH, AlineacionH::Centro);
        QCOMPARE(g.ColWidth(2), g.MaxTextColWidth(2));
        const EstiloCelda descripcion = g.Efectivo(3, 1);
        QVERIFY(descripcion.fuente.bold());
        QCOMPARE(descripcion.alineacionH, AlineacionH::Izquierda);
        // Colours as Windows numbers them: 128 is dark red, 32768 dark green.
        const QString primera = g.GetText(2, 1).trimmed();
        // Windows packs a colour as red + 256 * green + 65536 * blue, so 128 is QColor(128, 0, 0)
        // and 32768 = 128 * 256 is QColor(0, 128, 0).
        QCOMPARE(descripcion.tinta, primera == "SUI" ? QColor(128, 0, 128) : QColor(128, 0, 0));
    }

    void calidadesDeServicio()
    {
        AplicacionEnServidor a;
        a.Sql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Distribucion) VALUES "
              "('ZOL', '1020', '2024-09-05 22:30:00', 3)");
        vaSpread g;
        // The service is stored at 22:30 but asked for by day alone. The next day, further down,
        // finds nothing and gives false.
        QVERIFY(FuncionesVarias::CargarCalidadesServicio("ZOL", "1020", QDate(2024, 9, 5), &g));
        QCOMPARE(g.MaxRows(), 5);
        QCOMPARE(g.ColWidth(3), 43.0); // a service keeps 43 whatever its rows
        QCOMPARE(g.Efectivo(3, 5).tinta, QColor(0, 128, 0));
        vaSpread vacia;
        QVERIFY(!FuncionesVarias::CargarCalidadesServicio("ZOL", "1020", QDate(2024, 9, 6), &vacia));
    }

    // A shown list loaded anew draws what it holds, its codes and
    // descriptions whole; a list read again keeps to the rows of that read.
    void calidadesMostradas()
    {
        AplicacionEnServidor a;
        a.Sql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Distribucion) VALUES "
              "('ZOL', '1020', '2024-09-05 22:30:00', 3), ('ZOL', '1021', '2024-09-05 22:30:00', 1)");
        vaSpread g;
        g.resize(500, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The same grid is loaded twice, five rows and then two, so rows left over from the first
        // load would show in rowCount.
        for (const auto& [servicio, filas] : {std::pair{"1020", 5}, std::pair{"1021", 2}}) {
            QVERIFY(FuncionesVarias::CargarCalidadesServicio("ZOL", servicio, QDate(2024, 9, 5), &g));
            QVERIFY(g.ReDraw());
            QCOMPARE(g.model()->rowCount(), filas);
            QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QString("Código"));
            QStringList esperados = {"Código", "Descripción"};
            for (int f = 1; f <= filas; ++f)
                esperados << g.GetText(2, f).trimmed() << g.GetText(3, f).trimmed();
            // Gives back the texts not painted yet instead of a bool, so a failure names them.
            const auto faltan = [&] {
                QStringList faltan;
                const QStringList pintados = TextosCortados::Pintados(&g);
                for (const QString& t : esperados)
                    if (!pintados.contains(t))
                        faltan << t;
                return faltan;
            };
            // Painting follows in the event loop, so the lambda is called again until nothing is
            // missing; only then does it make sense to look for cut texts.
            QTRY_COMPARE(faltan(), QStringList());
            QCOMPARE(TextosCortados::Elididos(&g), QStringList());
            QVERIFY(g.columnWidth(2) >= g.PixelesDeAncho(43.0));
        }
    }
};
ZOLM_PRUEBA(PruebaGrillasCompartidas)
#include "tst_CopiaGrilla.moc"
