// The seat-map viewer: its size classes, titles and class list, on maps
// written into a fresh database and on the demo maps.

#include <QLabel>
#include <QScrollBar>

#include "PlanosDePrueba.h"
#include "Pruebas.h"
#include "TextosCortados.h"
#include "ui/clsDistribucion.h"
#include "seats/frmPlanoMicroConsultar2.h"
#include "ui/RegistroVentanas.h"

using namespace PlanosDePrueba;

namespace {

// Seats over rows 1..filas and columns 1..columnas of a deck (column 3 left as the aisle).
QString Piso(const QString& piso, int filas, int columnas, int desde)
{
    // Cells come out as "deck,row,column,number,SEM" joined by semicolons, so a caller can join
    // two decks, or add single items, with one more semicolon.
    QStringList celdas;
    // Numbers run on row by row and the skipped aisle uses none. Piso("A", 12, 4, 1) gives 12 x 3
    // = 36 seats numbered 1 to 36, and Piso("B", 18, 2, 100) has no aisle and gives 100 to 135.
    int numero = desde;
    for (int f = 1; f <= filas; ++f)
        for (int c = 1; c <= columnas; ++c)
            if (c != 3 || columnas < 3)
                celdas << QStringLiteral("%1,%2,%3,%4,SEM").arg(piso).arg(f).arg(c).arg(numero++);
    return celdas.join(u';');
}

} // namespace

class PruebaVisorPlano : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so hooks set in
    // one case do not reach the next.
    void init() { Pruebas::LimpiarGanchos(); }

    // The rows pin three base sizes: class 0 has 5 columns by 16 rows at width 4.5, class 1 has 7
    // by 24 at 4.0, class 2 has 9 by 24 at 3.25. A map beyond its base size stretches the grid
    // instead of losing cells.
    void clasesDeTamano_data()
    {
        QTest::addColumn<QString>("celdas");
        QTest::addColumn<int>("clase");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<int>("filas");
        QTest::addColumn<double>("ancho");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("dosPisos");
        QTest::newRow("piso único de 12 por 4") << Piso("A", 12, 4, 1) << 0 << 5 << 16 << 4.5 << "Plano planta única" << false;
        QTest::newRow("15 por 5 sigue chica") << Piso("A", 15, 5, 1) << 0 << 5 << 16 << 4.5 << "Plano planta única" << false;
        // The upper deck's 14 rows alone would stay in class 0. The 18 rows below raise the class,
        // and both decks take the larger size.
        QTest::newRow("abajo cuentan sus 18 filas")
            << Piso("A", 14, 4, 1) + ";" + Piso("B", 18, 2, 100) << 1 << 7 << 24 << 4.0 << "Plano planta Alta" << true;
        // Ten rows would fit class 0, so the sixth column alone moves this map up.
        QTest::newRow("columna 6") << Piso("A", 10, 6, 1) << 1 << 7 << 24 << 4.0 << "Plano planta única" << false;
        QTest::newRow("columna 8") << Piso("A", 10, 8, 1) << 2 << 9 << 24 << 3.25 << "Plano planta única" << false;
        // Row 26 passes the 24 rows of class 1, so the grid grows to 26 while class and column
        // width stay.
        QTest::newRow("fila 26 entera") << Piso("A", 26, 5, 1) << 1 << 7 << 26 << 4.0 << "Plano planta única" << false;
        QTest::newRow("columna 10 entera") << Piso("A", 5, 10, 1) << 2 << 10 << 24 << 3.25 << "Plano planta única" << false;
        QTest::newRow("sin celdas") << "" << 0 << 5 << 16 << 4.5 << "Plano planta única" << false;
        // The lower deck holds just a BAR in row 20. If it counted, those 20 rows would raise the
        // class and the lower deck would show.
        QTest::newRow("abajo sin asientos no cuenta")
            << Piso("A", 10, 4, 1) + ";B,20,1,BAR" << 0 << 5 << 16 << 4.5 << "Plano planta única" << false;
    }
    void clasesDeTamano()
    {
        QFETCH(QString, celdas);
        QFETCH(int, clase);
        QFETCH(int, columnas);
        QFETCH(int, filas);
        QFETCH(double, ancho);
        QFETCH(QString, titulo);
        QFETCH(bool, dosPisos);
        AplicacionEnServidor a;
        // The last argument is 2 for one-deck maps as well, so the different titles expected have
        // to come from the cells.
        Crear(a, 90, celdas, 2);
        frmPlanoMicroConsultar2 w;
        // The spaces around both keys are deliberate: Cargar must still find map 90 of ZOL.
        w.Empresa = " ZOL ";
        w.Codigo = "90 ";
        QVERIFY(w.Cargar());
        QCOMPARE(w.ClaseTamano(), clase);
        QCOMPARE(w.Label1[0]->text(), titulo);
        // The window is never shown in this test, so isVisible() would be false for everything.
        // isVisibleTo(&w) tells whether the control would appear with its window.
        QCOMPARE(w.grdPlantaBaja->isVisibleTo(&w), dosPisos);
        QCOMPARE(w.Label1[1]->isVisibleTo(&w), dosPisos);
        QVERIFY(!w.Label1[3]->isVisibleTo(&w));
        // The hidden lower deck is checked too: it gets the same size as the upper one.
        for (vaSpread* g : {w.grdPlantaAlta, w.grdPlantaBaja}) {
            QCOMPARE(g->MaxCols(), columnas);
            QCOMPARE(g->MaxRows(), filas);
            QCOMPARE(g->ColWidth(columnas), ancho);
            QCOMPARE(g->RowHeight(filas), clsDistribucion::AltoFilaEnPuntos(9.8));
        }
        // Every cell of a deck shown is still there.
        QCOMPARE(Textos(*w.grdPlantaAlta).size(), int(celdas.count("A,")));
        // Each cell starts with its deck letter and a comma, so counting "B," counts the cells
        // written for that deck.
        if (dosPisos)
            QCOMPARE(Textos(*w.grdPlantaBaja).size(), int(celdas.count("B,")));
        if (dosPisos)
            QCOMPARE(w.Label1[1]->text(), QString("Plano planta Baja"));
    }

    void listaDeCalidades()
    {
        AplicacionEnServidor a;
        Crear(a, 90, "A,1,1,1;A,1,2,2");
        for (const auto& [codigo, conCalidades] : {std::pair{"3", true}, std::pair{"90", false}}) {
            frmPlanoMicroConsultar2 w;
            w.Empresa = "ZOL";
            w.Codigo = codigo;
            QVERIFY(w.Cargar());
            QCOMPARE(w.grdCalidades->isVisibleTo(&w), conCalidades);
            QCOMPARE(w.Label1[2]->isVisibleTo(&w), conCalidades);
            QCOMPARE(w.Distribucion()->EsMulticalidad, conCalidades);
        }
        frmPlanoMicroConsultar2 cinco;
        cinco.Empresa = "ZOL";
        cinco.Codigo = "3";
        QVERIFY(cinco.Cargar());
        QCOMPARE(cinco.grdCalidades->MaxRows(), 5);
        // With the 15 by 5 case above, this fixes the limit: 15 used rows stay in class 0, 16 go
        // to class 1.
        QCOMPARE(cinco.ClaseTamano(), 1);   // the upper deck uses 16 rows
    }

    void dosPisosDeLaDemo()
    {
        AplicacionEnServidor a;
        frmPlanoMicroConsultar2 w;
        w.Empresa = "ZOL";
        w.Codigo = "1";
        QVERIFY(w.Cargar());
        // The width check at the end depends on this class: 5 columns of 4.5 each.
        QCOMPARE(w.ClaseTamano(), 0);
        QCOMPARE(w.Label1[0]->text(), QString("Plano planta Alta"));
        QCOMPARE(w.grdPlantaAlta->GetText(3, 1), QString("TV"));
        QCOMPARE(Fondo(*w.grdPlantaAlta, 3, 1), QColor(255, 0, 0));   // items in colour
        QCOMPARE(Tinta(*w.grdPlantaAlta, 3, 1), QColor(255, 255, 255));
        QCOMPARE(w.grdPlantaBaja->GetText(1, 2), QString("49"));
        QCOMPARE(w.Distribucion()->Asientos, 60);
        // The grids are as large as their cells: nothing to scroll.
        QVERIFY(w.grdPlantaAlta->width() >= 5 * w.grdPlantaAlta->PixelesDeAncho(4.5));
    }

    // Shown on the 1366 x 768 screen, the viewer shows the whole map without
    // scrolling to it: every used row of both decks, every class of the
    // list, every item's text ("ESC", "CAF") whole in its narrow column.
    void elPlanoEnteroALaVista_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("celdas");   // written as map 90; empty: a demo map
        QTest::addColumn<int>("calidades");    // seat classes given to map 90
        QTest::newRow("cinco calidades de la demo") << "3" << "" << 0;
        // The three items go in column 3, which Piso leaves free, so none lands on a seat. Eight
        // columns give class 2, whose 3.25 columns are the narrowest and the likeliest to cut a
        // text.
        QTest::newRow("17 filas y 8 columnas con escalera y cafetera")
            << "90" << Piso("A", 17, 8, 1) + ";A,9,3,ESC;A,10,3,CAF;A,17,3,WC" << 0;
        QTest::newRow("dos pisos de 17 filas") << "90" << Piso("A", 17, 4, 1) + ";" + Piso("B", 17, 4, 100) + ";B,5,3,ESC" << 0;
        QTest::newRow("ocho calidades") << "90" << Piso("A", 12, 4, 1) << 8;
        QTest::newRow("plano ancho de la demo") << "41" << "" << 0;
    }
    void elPlanoEnteroALaVista()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, celdas);
        QFETCH(int, calidades);
        AplicacionEnServidor a;
        if (!celdas.isEmpty())
            Crear(a, 90, celdas, celdas.contains("B,") ? 2 : 1);
        // arg(i) replaces every %1, so one pass writes class T1 and its link to map 90 with order
        // 1. This has to precede Cargar, which reads the map.
        for (int i = 1; i <= calidades; ++i)
            a.Sql(QStringLiteral("INSERT INTO Calidades (Calidad, Descripcion, Color) VALUES ('T%1', 'Clase de prueba %1', 255); "
                                 "INSERT INTO DistribucionesCalidades (Empresa, Distribucion, Calidad, Orden) "
                                 "VALUES ('ZOL', 90, 'T%1', %1);").arg(i));
        frmPlanoMicroConsultar2 w;
        w.Empresa = codigo == "41" ? "RPA" : "ZOL";
        w.Codigo = codigo;
        QVERIFY(w.Cargar());
        w.show();
        // Positions and viewport sizes are measured below, so the layout must have settled: first
        // the window is exposed, then pending events are run.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        QCOMPARE(Pruebas::FueraDelArea(w), QString());
        int mayorFila = 0, mayorColumna = 0;
        for (vaSpread* g : {w.grdPlantaAlta, w.grdPlantaBaja})
            TamanoPlano::ExtensionUsada(g, mayorFila, mayorColumna);
        for (vaSpread* g : {w.grdPlantaAlta, w.grdPlantaBaja}) {
            if (!g->isVisibleTo(&w))
                continue;
            // The cut texts are joined into one string so that a failure prints which ones they
            // are.
            QCOMPARE(TextosCortados::ElididosAlRecorrer(g).join(" | "), QString());
            // The last used row lies inside the deck as it opens.
            const int usadas = std::min(mayorFila, g->MaxRows());
            int x = 0, y = 0, ancho = 0, alto = 0;
            QVERIFY(g->GetCellPos(1, usadas, &x, &y, &ancho, &alto));
            // bottom() is the last pixel inside the rectangle, hence the - 1 in the comparison: a
            // row at y 300 and 20 high ends at pixel 319.
            const int fondo = g->viewport()->geometry().bottom();
            QVERIFY2(y + alto - 1 <= fondo,
                     qPrintable(QStringLiteral("%1: row %2 ends at %3 of %4").arg(g->objectName()).arg(usadas).arg(y + alto - 1).arg(fondo)));
            // Nine columns is the base width of class 2. The demo map 41 has a grid of at least
            // 14, so it may scroll sideways.
            if (mayorColumna <= 9)
                QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        }
        if (w.grdCalidades->isVisibleTo(&w)) {
            const int clases = w.grdCalidades->MaxRows();
            int x = 0, y = 0, ancho = 0, alto = 0;
            QVERIFY(w.grdCalidades->GetCellPos(1, clases, &x, &y, &ancho, &alto));
            const int fondo = w.grdCalidades->viewport()->geometry().bottom();
            QVERIFY2(y + alto - 1 <= fondo, qPrintable(QStringLiteral("class %1 ends at %2 of %3").arg(clases).arg(y + alto - 1).arg(fondo)));
        }
    }

    void seAbrePorNombreYSeLiberaAlCerrar()
    {
        AplicacionEnServidor a;
        QVERIFY(RegistroVentanas::Construida("frmPlanoMicroConsultar2"));
        Ventana* w = RegistroVentanas::Instancia("frmPlanoMicroConsultar2");
        // Through the base class the properties are reached by name. Both must be set before
        // Cargar, and ClaseTamano is read after it.
        w->Fijar("Empresa", "RPA").Fijar("Codigo", "41");
        QVERIFY(w->Cargar());
        QCOMPARE(w->Leer("ClaseTamano").toInt(), 2);
        QVERIFY(w->findChild<vaSpread*>("grdPlantaAlta")->MaxCols() >= 14);
        // This viewer comes from the registry, not from the stack as in the other tests. Closing
        // it must leave no live instance, so w is not used past this line.
        w->close();
        QVERIFY(!Ventana::InstanciaViva("frmPlanoMicroConsultar2"));
    }
};

ZOLM_PRUEBA(PruebaVisorPlano)
#include "tst_frmPlanoMicroConsultar2.moc"
