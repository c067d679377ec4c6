#include "Pruebas.h"
#include "Usuario.h"

#include <QHeaderView>
#include <QLabel>

#include "platform/vaSpread.h"
#include "ui/clsGrilla.h"

namespace {

struct GrillaBuscable {
    vaSpread grilla;
    QLabel etiqueta;
    clsGrilla busqueda;

    explicit GrillaBuscable(const QStringList& nombres)
    {
        grilla.SetMaxCols(2);
        grilla.SetMaxRows(int(nombres.size()));
        for (int f = 1; f <= nombres.size(); ++f) {
            grilla.SetText(1, f, nombres[f - 1]);
            grilla.SetText(2, f, QString::number(f));
        }
        grilla.show();
        busqueda.SetGrilla(&grilla);
        busqueda.SetLabelBusqueda(&etiqueta);
        busqueda.SetColumnaBusqueda(1);
        busqueda.SetearColumnaBusqueda();
    }
    QList<int> Visibles() const
    {
        QList<int> filas;
        for (int f = 1; f <= grilla.MaxRows(); ++f)
            if (!grilla.RowHidden(f))
                filas << f;
        return filas;
    }
};

const QStringList kNombresClsGrilla{"Córdoba", "Bahía Blanca", "NEUQUÉN", "Añelo", "Rosario", "San Martín"};

} // namespace

class PruebaClsGrilla : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void busquedaPorTeclas_data()
    {
        QTest::addColumn<QList<int>>("teclas");   // Windows-1252 character codes
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<int>>("visibles");
        QTest::newRow("minúsculas en cualquier lugar") << QList<int>{'a', 'r'} << "ar" << QList<int>{5, 6};
        QTest::newRow("dos letras y retroceso") << QList<int>{'b', 'l', 8} << "b" << QList<int>{1, 2};
        QTest::newRow("escape muestra todo") << QList<int>{'x', 27} << "" << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("eñe") << QList<int>{241} << "ñ" << QList<int>{4};
        QTest::newRow("acentuada mayúscula") << QList<int>{'q', 'u', 201} << "quÉ" << QList<int>{3};
        QTest::newRow("acentuada minúscula") << QList<int>{237, 'a'} << "ía" << QList<int>{2};
        QTest::newRow("blanco inicial se descarta") << QList<int>{' ', 's', 'a', 'n', ' ', 'm'} << "san m"
                                                    << QList<int>{6};
        QTest::newRow("control no cambia el texto") << QList<int>{'o', 3} << "o" << QList<int>{1, 4, 5};
        QTest::newRow("ninguna") << QList<int>{'z'} << "z" << QList<int>{};
        QTest::newRow("caracteres de control no entran")
            << QList<int>{'o', 127, 129, 31} << "o" << QList<int>{1, 4, 5};
    }
    void busquedaPorTeclas()
    {
        QFETCH(QList<int>, teclas);
        QFETCH(QString, texto);
        QFETCH(QList<int>, visibles);
        GrillaBuscable g(kNombresClsGrilla);
        for (int tecla : teclas)
            g.busqueda.ProcesarBusqueda(tecla);
        QCOMPARE(g.etiqueta.text(), texto);
        QCOMPARE(g.busqueda.TextoBusqueda(), texto);
        QCOMPARE(g.Visibles(), visibles);
        QCOMPARE(g.busqueda.PrimeraFilaVisible(), visibles.value(0, 0));
        QCOMPARE(g.busqueda.TodasVisibles(), visibles.size() == kNombresClsGrilla.size());
        QCOMPARE(g.busqueda.HayFilasVisibles(), !visibles.isEmpty());
    }

    // Delete on a grid that searches as the user types (the season
    // simulation's): a key the grid does not use does nothing.
    void suprNoCambiaLaBusqueda()
    {
        GrillaBuscable g(kNombresClsGrilla);
        QObject::connect(&g.grilla, &vaSpread::KeyPress, &g.grilla, [&g](int* codigo) {
            if (*codigo == 8 || *codigo == 27 || *codigo >= 32) {
                g.busqueda.ProcesarBusqueda(*codigo);
                *codigo = 0;
            }
        });
        QVERIFY(Usuario::Mostrar(&g.grilla));
        QVERIFY(Usuario::ClicCelda(&g.grilla, 1, 2));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Del"))));
        QCOMPARE(g.busqueda.TextoBusqueda(), QString());
        QCOMPARE(g.Visibles().size(), kNombresClsGrilla.size());
        QVERIFY(Usuario::Teclear(QStringLiteral("ro")));
        QCOMPARE(g.busqueda.TextoBusqueda(), QStringLiteral("ro"));
        QCOMPARE(g.Visibles(), QList<int>({5}));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Del"))));
        QCOMPARE(g.busqueda.TextoBusqueda(), QStringLiteral("ro"));
    }

    // Other keys the grid does not use, after a search typed: Insert, Ctrl
    // and a letter (a control code, whatever text the platform gives it),
    // Alt and a letter no button of the window takes.
    void otrasTeclasQueNoUsaNoCambianLaBusqueda_data()
    {
        QTest::addColumn<QString>("tecla");
        for (const char* t : {"Ins", "Ctrl+J", "Ctrl+Q", "Alt+X"})
            QTest::newRow(t) << t;
    }
    void otrasTeclasQueNoUsaNoCambianLaBusqueda()
    {
        QFETCH(QString, tecla);
        GrillaBuscable g(kNombresClsGrilla);
        QObject::connect(&g.grilla, &vaSpread::KeyPress, &g.grilla, [&g](int* codigo) {
            if (*codigo == 8 || *codigo == 27 || *codigo >= 32) {
                g.busqueda.ProcesarBusqueda(*codigo);
                *codigo = 0;
            }
        });
        QVERIFY(Usuario::Mostrar(&g.grilla));
        QVERIFY(Usuario::ClicCelda(&g.grilla, 1, 2));
        QVERIFY(Usuario::Teclear(QStringLiteral("ro")));
        QVERIFY(Usuario::Tecla(QKeySequence(tecla)));
        QCOMPARE(g.busqueda.TextoBusqueda(), QStringLiteral("ro"));
        QCOMPARE(g.Visibles(), QList<int>({5}));
    }

    void filaActivaSoloBajaHastaLaPrimeraVisible()
    {
        GrillaBuscable g(kNombresClsGrilla);
        QCOMPARE(g.busqueda.PrimeraFilaVisible(), 1);
        QCOMPARE(QPoint(g.grilla.ActiveCol(), g.grilla.ActiveRow()), QPoint(1, 1));
        g.busqueda.ProcesarBusqueda('n');   // rows 2, 3, 6
        QCOMPARE(g.grilla.ActiveRow(), 2);
        g.grilla.SetActiveCell(2, 6);
        g.busqueda.ProcesarBusqueda(8);   // all rows: the active row is below the first, it stays
        QCOMPARE(QPoint(g.grilla.ActiveCol(), g.grilla.ActiveRow()), QPoint(1, 6));
    }

    void columnaDeBusqueda()
    {
        GrillaBuscable g(kNombresClsGrilla);
        QVERIFY(g.grilla.Efectivo(1, 0).fuente.bold());
        g.busqueda.ProcesarBusqueda('r');
        const QList<int> filtradas = g.Visibles();
        // The same column again keeps the text and the hidden rows.
        g.busqueda.SetColumnaBusqueda(1);
        g.busqueda.SetearColumnaBusqueda();
        QCOMPARE(g.Visibles(), filtradas);
        QCOMPARE(g.busqueda.TextoBusqueda(), QStringLiteral("r"));
        // Another column clears the search and moves the bold header.
        g.busqueda.SetColumnaBusqueda(2);
        g.busqueda.SetearColumnaBusqueda();
        QCOMPARE(g.Visibles().size(), 6);
        QCOMPARE(g.etiqueta.text(), QString());
        QVERIFY(!g.grilla.Efectivo(1, 0).fuente.bold());
        QVERIFY(g.grilla.Efectivo(2, 0).fuente.bold());
        g.busqueda.ProcesarBusqueda('5');
        QCOMPARE(g.Visibles(), QList<int>({5}));
        // -1 does nothing at all.
        g.busqueda.SetColumnaBusqueda(-1);
        g.busqueda.SetearColumnaBusqueda();
        QCOMPARE(g.Visibles(), QList<int>({5}));
    }

    void ordenAlternado()
    {
        GrillaBuscable g({"b", "c", "a"});
        g.busqueda.OrdenarFilasGrilla(1);
        QCOMPARE(g.grilla.GetText(1, 1), QStringLiteral("c"));
        g.busqueda.OrdenarFilasGrilla(1);
        QCOMPARE(g.grilla.GetText(1, 1), QStringLiteral("a"));
        // The order flips whatever the column: a third sort, on column 2, is descending.
        g.busqueda.OrdenarFilasGrilla(2);
        QCOMPARE(g.grilla.GetText(2, 1), QStringLiteral("3"));
    }

    void grillaSinFilas()
    {
        GrillaBuscable g({});
        g.busqueda.ProcesarBusqueda('a');
        QCOMPARE(g.busqueda.PrimeraFilaVisible(), 0);
        QVERIFY(!g.busqueda.HayFilasVisibles());
        QVERIFY(g.busqueda.TodasVisibles());
    }

    void arrastreDeCabecera()
    {
        GrillaBuscable g(kNombresClsGrilla);
        const QRect celda = g.grilla.RectanguloCelda(2, 1);
        const QPointF cabecera(celda.center().x(), g.grilla.horizontalHeader()->geometry().center().y());
        g.busqueda.InicioDrag(float(celda.center().x()), float(celda.center().y()));   // a data cell: nothing
        QCOMPARE(g.busqueda.ColumnaArrastre(), 0);
        g.busqueda.InicioDrag(float(cabecera.x()), float(cabecera.y()));
        QCOMPARE(g.busqueda.ColumnaArrastre(), 2);
        g.busqueda.FinDrag(float(g.grilla.RectanguloCelda(1, 3).center().x()), float(celda.center().y()));
        QCOMPARE(g.busqueda.ColumnaDestino(), 1);
        QCOMPARE(g.grilla.GetText(1, 1), QStringLiteral("Córdoba"));   // nothing moved
        g.grilla.Drag(0);
    }

    // A search that goes before its grid (a window's member, the grid one
    // of its controls) leaves no connection behind on the grid.
    void laBusquedaQueSeVaNoQuedaConectada()
    {
        vaSpread grilla;
        {
            clsGrilla busqueda;
            busqueda.Conectar(&grilla, nullptr);
        }
        QVERIFY(!QObject::disconnect(&grilla, &vaSpread::Click, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(&grilla, &vaSpread::DblClick, nullptr, nullptr));
        QVERIFY(!QObject::disconnect(&grilla, &vaSpread::KeyPress, nullptr, nullptr));
    }
};
ZOLM_PRUEBA(PruebaClsGrilla)
#include "tst_clsGrilla.moc"
