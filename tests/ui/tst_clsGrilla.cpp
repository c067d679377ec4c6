#include "Pruebas.h"
#include "Usuario.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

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

// A window holding a list's grid wired by clsGrilla::Enlazar; it notes the
// keys the grid let go on to it, and what the list was told.
struct VentanaEnlazada : QWidget {
    vaSpread* grilla = new vaSpread(this);
    QLabel* etiqueta = new QLabel(this);
    clsGrilla busqueda;
    QList<int> teclasQueSiguen;
    int elecciones = 0, despues = 0, clics = 0, ordenes = 0;
    bool activa = true;

    VentanaEnlazada(const QStringList& nombres, clsGrilla::Enlace enlace, bool conElegir, bool conActiva)
    {
        auto* caja = new QVBoxLayout(this);
        caja->addWidget(etiqueta);
        caja->addWidget(grilla);
        grilla->SetMaxCols(2);
        grilla->SetMaxRows(int(nombres.size()));
        for (int f = 1; f <= nombres.size(); ++f) {
            grilla->SetText(1, f, nombres[f - 1]);
            grilla->SetText(2, f, QString::number(f));
        }
        grilla->Celdas(1, 1, 2, grilla->MaxRows()).SetLock(true);
        if (conElegir)
            enlace.Elegir = [this] { ++elecciones; };
        if (conActiva)
            enlace.Activa = [this] { return activa; };
        enlace.Despues = [this] { ++despues; };
        enlace.AlClic = [this] { ++clics; };
        enlace.AlOrdenar = [this] { ++ordenes; };
        busqueda.Conectar(grilla, etiqueta, enlace);
        busqueda.SetearColumnaBusqueda();
        resize(400, 300);
    }
    void ClicCabecera(int col, bool doble)
    {
        QWidget* cabecera = grilla->horizontalHeader()->viewport();
        const QPoint donde = cabecera->mapFrom(
            grilla, QPoint(grilla->RectanguloCelda(col, 1).center().x(), grilla->horizontalHeader()->geometry().center().y()));
        if (doble)
            QTest::mouseDClick(cabecera, Qt::LeftButton, {}, donde);
        else
            QTest::mouseClick(cabecera, Qt::LeftButton, {}, donde);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override { teclasQueSiguen << e->key(); }
};

using Tecla = clsGrilla::Enlace::Tecla;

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

    // The keys of a list wired by Enlazar, as its enlace says: what the
    // search takes, what the list chooses, what goes on to the window.
    void teclasDeUnaListaEnlazada_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("conElegir");
        QTest::addColumn<bool>("activa");
        QTest::addColumn<int>("elecciones");
        QTest::addColumn<int>("despues");   // keys the search took
        QTest::addColumn<QList<int>>("siguen");
        const QList<int> enterYEscape{Qt::Key_Return, Qt::Key_Escape};
        QTest::newRow("retenida: Enter y el Escape sin búsqueda siguen")
            << int(Tecla::Retenida) << false << true << 0 << 4 << enterYEscape;
        QTest::newRow("retenida con elección: Enter elige")
            << int(Tecla::Retenida) << true << true << 1 << 4 << QList<int>{Qt::Key_Escape};
        QTest::newRow("sigue: Enter pasa por la búsqueda y sigue")
            << int(Tecla::Sigue) << false << true << 0 << 5 << enterYEscape;
        QTest::newRow("absorbida: ninguna sigue") << int(Tecla::Absorbida) << false << true << 0 << 5 << QList<int>{};
        QTest::newRow("absorbida con elección") << int(Tecla::Absorbida) << true << true << 1 << 4 << QList<int>{};
        QTest::newRow("inactiva: ni busca ni elige") << int(Tecla::Absorbida) << true << false << 0 << 0 << QList<int>{};
    }
    void teclasDeUnaListaEnlazada()
    {
        QFETCH(int, modo);
        QFETCH(bool, conElegir);
        QFETCH(bool, activa);
        QFETCH(int, elecciones);
        QFETCH(int, despues);
        QFETCH(QList<int>, siguen);
        VentanaEnlazada v(kNombresClsGrilla, {.Teclas = Tecla(modo)}, conElegir, true);
        v.activa = activa;
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::ClicCelda(v.grilla, 1, 1));
        QVERIFY(Usuario::Teclear(QStringLiteral("ro")));
        QCOMPARE(v.busqueda.TextoBusqueda(), activa ? QStringLiteral("ro") : QString());
        QCOMPARE(v.grilla->RowHidden(1), activa);
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        QCOMPARE(v.elecciones, elecciones);
        // The first Escape clears the search, the second finds none to clear.
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        QCOMPARE(v.busqueda.TextoBusqueda(), QString());
        QCOMPARE(v.grilla->RowHidden(1), false);
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        QCOMPARE(v.despues, despues);
        QCOMPARE(v.teclasQueSiguen, siguen);
    }

    // The clicks of a list wired by Enlazar: a header click picks the search
    // column (one the list allows), a header double click sorts (when the
    // list sorts, by a column it allows), a double click on a row chooses it.
    void clicsDeUnaListaEnlazada_data()
    {
        QTest::addColumn<bool>("ordenar");
        QTest::addColumn<bool>("columna2Buscable");
        QTest::addColumn<bool>("conElegir");
        QTest::newRow("todo") << true << true << true;
        QTest::newRow("sin orden ni elección") << false << true << false;
        QTest::newRow("columna 2 no buscable") << true << false << true;
    }
    void clicsDeUnaListaEnlazada()
    {
        QFETCH(bool, ordenar);
        QFETCH(bool, columna2Buscable);
        QFETCH(bool, conElegir);
        clsGrilla::Enlace enlace{.Ordenar = ordenar};
        if (!columna2Buscable)
            enlace.ColumnaBuscable = [](int col) { return col != 2; };
        VentanaEnlazada v({"ba", "ca", "a"}, enlace, conElegir, false);
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::ClicCelda(v.grilla, 1, 1));
        QVERIFY(Usuario::Teclear(QStringLiteral("a")));
        v.ClicCabecera(2, false);
        QCOMPARE(v.clics, 2);
        QCOMPARE(v.busqueda.ColumnaBusqueda(), columna2Buscable ? 2 : 1);
        QCOMPARE(v.grilla->Efectivo(2, 0).fuente.bold(), columna2Buscable);
        // Another column clears the search; the same one keeps it.
        QCOMPARE(v.busqueda.TextoBusqueda(), columna2Buscable ? QString() : QStringLiteral("a"));
        v.ClicCabecera(1, true);
        QCOMPARE(v.ordenes, ordenar ? 1 : 0);
        QCOMPARE(v.grilla->GetText(1, 1), ordenar ? QStringLiteral("ca") : QStringLiteral("ba"));
        // A column the list does not search is not sorted either.
        v.ClicCabecera(2, true);
        QCOMPARE(v.ordenes, ordenar ? (columna2Buscable ? 2 : 1) : 0);
        QVERIFY(Usuario::ClicCelda(v.grilla, 1, 1));
        QVERIFY(Usuario::DobleClicCelda(v.grilla, 1, 1));
        QCOMPARE(v.elecciones, conElegir ? 1 : 0);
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
