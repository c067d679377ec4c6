// The passenger seat board as its user works it, in the transfer window on
// screen: the end handles and the stretch, presses and drags, the header's
// stop names, the selections and the restacking of the pop-up menus, the
// information panel and the transaction highlight, the zoom and the seat-map
// panels.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "PasajerosDePrueba.h"
#include "Pruebas.h"
#include "Usuario.h"

using namespace PasajerosDePrueba;

namespace {

// Service 1's passengers with end handles: seat 7 bought 1-5 now 1-3 with
// 4-5 taken by another; seat 8 bought 1-5 now 1-4.
QList<Pasajero> ConExtremos()
{
    QList<Pasajero> p = PasajerosUno();
    p.append({"B", 107, 16, 7, 0, 1, 3, 1, 5});
    p.append({"B", 109, 18, 7, 0, 4, 5});
    p.append({"B", 108, 17, 8, 0, 1, 4, 1, 5});
    return p;
}

// A point in a cell of a grid, dx pixels from its left edge (negative: from
// its right edge).
QPoint Punto(const GrillaPasajeros* g, int fila, int col, int dx)
{
    const QRect r = g->RectCelda(fila, col);
    return {dx >= 0 ? r.left() + dx : r.left() + r.width() + dx, r.center().y()};
}

void Mover(GrillaPasajeros* g, QPoint p, Qt::MouseButtons botones = Qt::NoButton) { Q_EMIT g->MouseMove(botones, p); }

// The grid's numbers in a grid's cells for the items of a side.
QStringList NumerosEnLado(const TableroPasajeros& t, int lado)
{
    QStringList n;
    for (int i = 1; i <= t.Items.Cantidad(); ++i)
        if (t.Items[i].Servicio == lado)
            n << QString::number(t.Items[i].Numero);
    return n;
}

QStringList Seleccionados(const QVector<ItemTablero>& s)
{
    QStringList n;
    for (const ItemTablero& c : s)
        n << QString::number(c.Numero);
    std::sort(n.begin(), n.end());
    return n;
}

QColor Oscuro(const QColor& c) { return {c.red() & 0xB4, c.green() & 0xB4, c.blue() & 0xB4}; }

// The pixel columns where a row of a grid shows ink, as the user sees it:
// the first and last dark columns inside the visible viewport (-1 when none).
QPair<int, int> TintaDeFila(vaSpread* g, int fila)
{
    const QImage imagen = g->viewport()->grab().toImage();
    const QRect celda = g->visualRect(g->model()->index(fila - 1, 0)).intersected(imagen.rect());
    int primera = -1, ultima = -1;
    for (int x = celda.left(); x <= celda.right(); ++x)
        for (int y = celda.top() + 1; y < celda.bottom(); ++y)
            if (qGray(imagen.pixel(x, y)) < 96) {
                if (primera < 0)
                    primera = x;
                ultima = x;
                break;
            }
    return {primera, ultima};
}

// A whole drag with the mouse: pressed on a grid's cell (dx pixels into
// it), moved to a point of the target control and released there.
void ArrastrarCon(GrillaPasajeros* g, int fila, int col, QWidget* destino, QPoint donde)
{
    QWidget* vista = g->viewport();
    const QPoint p = vista->mapFrom(g, Punto(g, fila, col, 4));
    QTest::mouseMove(vista, p);
    QTest::mousePress(vista, Qt::LeftButton, {}, p);
    QVERIFY(Plataforma::Arrastre::EnCurso());
    QTest::mouseMove(destino, donde);
    QTest::mouseRelease(destino, Qt::LeftButton, {}, donde);
    QVERIFY(!Plataforma::Arrastre::EnCurso());
}

// The rows the information panel lists (headings included), as "text of
// column 0 / current seat / original seat".
QStringList Listados(const TableroPasajeros& t)
{
    QStringList filas;
    for (int f = 3; f < t.FilasInformacion(); ++f)
        filas << QStringLiteral("%1/%2/%3").arg(t.CeldaInformacion(f, 0), t.CeldaInformacion(f, 1), t.CeldaInformacion(f, 5));
    return filas;
}

// The transfer window on screen with service 1 loaded.
struct EnPantalla : Traspaso {
    explicit EnPantalla(const QList<Pasajero>& uno = PasajerosUno()) : Traspaso(uno)
    {
        QVERIFY(Cargar());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
};

} // namespace

class PruebaTableroPasajeros : public QObject {
    Q_OBJECT
    // The board the selection rows share (each takes its selection off).
    std::unique_ptr<EnPantalla> m_seleccion;

private Q_SLOTS:
    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "laSeleccion") != 0)
            m_seleccion.reset();
    }
    void cleanup()
    {
        Plataforma::Arrastre::Cancelar();
        Pruebas::LimpiarGanchos();
    }
    void cleanupTestCase() { m_seleccion.reset(); }

    // Which ticket end shows the sizing pointer, by what it was sold for and
    // what the service allows.
    void lasAsas_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("destino");   // the end pointed at
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("cambiaOrigen");
        QTest::addColumn<bool>("cambiaDestino");
        QTest::addColumn<bool>("asa");
        QTest::newRow("destino acortado") << 107 << true << -1 << true << true << true;
        QTest::newRow("destino sin permiso") << 107 << true << -1 << true << false << false;
        QTest::newRow("destino como se vendió") << 101 << true << -1 << true << true << false;
        QTest::newRow("origen corrido") << 104 << false << 0 << true << true << true;
        QTest::newRow("origen sin permiso") << 104 << false << 0 << false << true << false;
        QTest::newRow("origen lejos del borde") << 104 << false << 6 << true << true << false;
        QTest::newRow("reserva") << 201 << true << -1 << true << true << false;
    }
    void lasAsas()
    {
        QFETCH(int, numero);
        QFETCH(bool, destino);
        QFETCH(int, dx);
        QFETCH(bool, cambiaOrigen);
        QFETCH(bool, cambiaDestino);
        QFETCH(bool, asa);
        EnPantalla x(ConExtremos());
        TableroPasajeros& t = *x.t;
        t.CambiaOrigen = cambiaOrigen;
        t.CambiaDestino = cambiaDestino;
        GrillaPasajeros* g = t.grdServicio1;
        const ItemTablero& it = t.Items[Indice(t, numero)];
        const int fila = t.FilaDeItem(it);
        const int col = destino ? it.ColumnaHasta : it.ColumnaDesde;
        Mover(g, Punto(g, fila, col, dx));
        QCOMPARE(g->Row(), fila);
        QCOMPARE(g->Col(), col);
        QCOMPARE(g->Puntero(), asa ? Qt::SizeHorCursor : Qt::ArrowCursor);

        // A press on a handle arms the stretch; elsewhere it drags the grid.
        Q_EMIT g->MouseDown(Qt::LeftButton, Punto(g, fila, col, dx));
        QCOMPARE(t.EstiramientoArmado, asa);
        QCOMPARE(Plataforma::Arrastre::EnCurso(), !asa);
        if (asa)
            QCOMPARE(t.ExtremoEstirado, destino ? 1 : 0);
        QCOMPARE(t.ItemApuntado, QString::number(Indice(t, numero)));
    }

    // A stretch released over a column: the ends and cells it leaves.
    void elEstiramiento_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("soltarEn");   // column released over
        QTest::addColumn<int>("desde");      // the item's columns after
        QTest::addColumn<int>("hasta");
        QTest::addColumn<bool>("alPrincipio");   // the earlier windows' origin over the seats
        QTest::newRow("destino más lejos") << 107 << 7 << 2 << 7 << false;
        QTest::newRow("destino sobre otro pasaje") << 107 << 9 << 2 << 5 << false;
        QTest::newRow("destino sobre su origen") << 107 << 2 << 2 << 5 << false;
        QTest::newRow("destino acortado") << 108 << 3 << 2 << 3 << false;
        QTest::newRow("origen al primero") << 104 << 2 << 2 << 9 << false;
        QTest::newRow("origen sobre la columna 1") << 104 << 1 << 2 << 9 << false;
        QTest::newRow("origen sobre su destino") << 104 << 10 << 4 << 9 << false;
        QTest::newRow("origen sobre las butacas") << 104 << 0 << 4 << 9 << false;
        QTest::newRow("origen sobre las butacas, al principio") << 104 << 0 << 2 << 9 << true;
        QTest::newRow("destino sobre las butacas, al principio") << 107 << 0 << 2 << 5 << true;
    }
    void elEstiramiento()
    {
        QFETCH(int, numero);
        QFETCH(int, soltarEn);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, alPrincipio);
        EnPantalla x(ConExtremos());
        TableroPasajeros& t = *x.t;
        t.OrigenSobreButacasAlPrincipio = alPrincipio;
        GrillaPasajeros* g = t.grdServicio1;
        const int indice = Indice(t, numero);
        const ItemTablero antes = t.Items[indice];
        const bool destino = antes.Destino != antes.DestinoOriginal;
        const int fila = t.FilaDeItem(antes);
        const QPoint asa = destino ? Punto(g, fila, antes.ColumnaHasta, -1) : Punto(g, fila, antes.ColumnaDesde, 0);
        Mover(g, asa);
        Q_EMIT g->MouseDown(Qt::LeftButton, asa);
        QVERIFY(t.EstiramientoArmado);
        // During the stretch the current cell stays on the item.
        const QPoint suelta = Punto(g, fila, soltarEn, 2);
        Mover(g, suelta, Qt::LeftButton);
        QCOMPARE(g->Col(), destino ? antes.ColumnaHasta : antes.ColumnaDesde);
        Q_EMIT g->MouseUp(Qt::LeftButton, suelta);
        QVERIFY(!t.EstiramientoArmado);
        QCOMPARE(g->Puntero(), Qt::ArrowCursor);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());

        const ItemTablero& it = t.Items[indice];
        QCOMPARE(it.ColumnaDesde, desde);
        QCOMPARE(it.ColumnaHasta, hasta);
        // The ends name the stops of their columns.
        QCOMPARE(it.Origen.trimmed(), t.ParadasGrilla1[desde / 2 - 1].Codigo.trimmed());
        QCOMPARE(it.Destino.trimmed(), t.ParadasGrilla1[(hasta + 1) / 2 - 1].Codigo.trimmed());
        for (int c = 1; c < g->Cols(); ++c) {
            const bool cubierta = c >= desde && c <= hasta;
            if (cubierta)
                QCOMPARE(g->Valor(fila, c), indice);
            else if (g->Valor(fila, c) == indice)
                QFAIL(qPrintable(QString("column %1 still holds the item").arg(c)));
        }
        if (numero == 108)
            for (int c = 4; c <= 7; ++c)
                QCOMPARE(g->Fondo(fila, c).rgb(), t.ColorCeldaVacia.rgb());
        if (numero == 104 && desde == 2)
            QCOMPARE(it.Embarque, t.EmbarqueDeParada(1, t.ParadasGrilla1[0].Codigo));
        if (numero == 104 && desde == 4)
            QCOMPARE(it.Embarque, antes.Embarque);
    }

    // The header names its stop; the seat column and the header leave the
    // current cell where it was; presses that pick nothing start no drag.
    void elEncabezadoYLasPulsacionesVacias()
    {
        EnPantalla x;
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g = t.grdServicio1;
        for (int col : {1, 2, 3, 4, 9, 10}) {
            Mover(g, Punto(g, 0, col, 2));
            QCOMPARE(g->toolTip(), t.ParadasGrilla1[(col + 1) / 2 - 1].Nombre.trimmed());
            QVERIFY(!g->toolTip().isEmpty());
        }
        const int fila = Fila(t, g, 1);
        Mover(g, Punto(g, fila, 3, 2));
        QCOMPARE(g->toolTip(), QString());
        QCOMPARE(g->Row(), fila);
        QCOMPARE(g->Col(), 3);
        Mover(g, Punto(g, fila + 2, 0, 2));
        Mover(g, Punto(g, 0, 6, 2));
        QCOMPARE(g->Row(), fila);
        QCOMPARE(g->Col(), 3);

        // The panel shows the pressed item's transaction; a press on nothing
        // clears it.
        t.optInfoTransaccion->setChecked(true);
        Q_EMIT g->MouseDown(Qt::LeftButton, Punto(g, fila, 3, 2));
        QVERIFY(Plataforma::Arrastre::EnCurso());
        Plataforma::Arrastre::Cancelar();
        QVERIFY(t.FilasInformacion() > 3);
        Q_EMIT g->MouseDown(Qt::LeftButton, Punto(g, Fila(t, g, 8), 3, 2));
        QVERIFY(!Plataforma::Arrastre::EnCurso());
        QCOMPARE(t.FilasInformacion(), 3);
        Q_EMIT g->MouseDown(Qt::LeftButton, Punto(g, fila, 0, 2));
        QVERIFY(!Plataforma::Arrastre::EnCurso());
        Q_EMIT g->MouseDown(Qt::LeftButton, Punto(g, 0, 3, 2));
        QVERIFY(!Plataforma::Arrastre::EnCurso());
        QVERIFY(t.GrillaActiva1);
        // A press on the second grid drags it and makes it the zoom's grid.
        x.Elegir(kOtro);
        GrillaPasajeros* g2 = t.grdServicio2;
        Q_EMIT g2->MouseMove(Qt::NoButton, Punto(g2, Fila(t, g2, 5), 2, 2));
        Q_EMIT g2->MouseDown(Qt::LeftButton, Punto(g2, Fila(t, g2, 5), 2, 2));
        QVERIFY(Plataforma::Arrastre::EnCurso());
        QVERIFY(!t.GrillaActiva1);
        QCOMPARE(t.ItemApuntado, QString::number(Indice(t, 601)));
    }

    // The selection menus on the item under the pointer.
    void laSeleccion_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QStringList>("elegidos");
        QTest::newRow("mismo origen") << 101 << "mnuSeleccionarOrigen1" << QStringList{"101", "105", "106", "401"};
        QTest::newRow("mismo destino") << 101 << "mnuSeleccionarDestino1" << QStringList{"101", "103", "106"};
        QTest::newRow("mismo origen y destino") << 101 << "mnuSeleccionarOrigenDestino1" << QStringList{"101", "106"};
        QTest::newRow("misma transacción") << 101 << "mnuSeleccionarTransaccion1" << QStringList{"101", "102"};
        QTest::newRow("todas las reservas") << 201 << "mnuSeleccionarTodos1" << QStringList{"201"};
        QTest::newRow("el stock de ese origen") << 301 << "mnuSeleccionarOrigen1" << QStringList{"301"};
        QTest::newRow("todos los pasajes") << 103 << "mnuSeleccionarTodos1"
                                           << QStringList{"101", "102", "103", "104", "105", "106", "401", "402"};
    }
    void laSeleccion()
    {
        QFETCH(int, numero);
        QFETCH(QString, entrada);
        QFETCH(QStringList, elegidos);
        if (!m_seleccion)
            m_seleccion = std::make_unique<EnPantalla>();
        TableroPasajeros& t = *m_seleccion->t;
        GrillaPasajeros* g = t.grdServicio1;
        QVERIFY(!t.HaySeleccion1);
        t.optInfoTransaccion->setChecked(true);
        const ItemTablero& it = t.Items[Indice(t, numero)];
        // The right button's release puts the current cell under the pointer.
        Q_EMIT g->MouseUp(Qt::RightButton, Punto(g, t.FilaDeItem(it), it.ColumnaDesde, 2));
        t.mnuPop1.Menu->hide();
        QCOMPARE(g->Row(), t.FilaDeItem(it));
        t.findChild<QAction*>(entrada)->trigger();

        QVERIFY(t.HaySeleccion1);
        QCOMPARE(Seleccionados(t.Seleccion1), elegidos);
        // Selected items are drawn darker; the rest keep their colour.
        for (int i = 1; i <= t.Items.Cantidad(); ++i) {
            const ItemTablero& c = t.Items[i];
            const bool elegido = elegidos.contains(QString::number(c.Numero));
            QCOMPARE(g->Fondo(t.FilaDeItem(c), c.ColumnaDesde), t.ColorItem(c, elegido));
        }
        QCOMPARE(g->Fondo(t.FilaDeItem(it), it.ColumnaDesde), Oscuro(t.ColorItem(it, false)));
        // The panel is off while it lasts; restacking is not offered.
        QVERIFY(t.optInfoNada->isChecked());
        QVERIFY(!t.fraInfo->isEnabled());
        QVERIFY(t.mnuPop1.Quitar->isEnabled());
        QVERIFY(!t.mnuPop1.AmontonarArriba->isEnabled());
        QVERIFY(!t.mnuPop1.AmontonarAbajo->isEnabled());

        t.mnuPop1.Quitar->trigger();
        QVERIFY(!t.HaySeleccion1);
        QVERIFY(t.Seleccion1.isEmpty());
        QVERIFY(t.fraInfo->isEnabled());
        QVERIFY(t.mnuPop1.AmontonarArriba->isEnabled());
        QVERIFY(!t.mnuPop1.Quitar->isEnabled());
        QCOMPARE(g->Fondo(t.FilaDeItem(it), it.ColumnaDesde), t.ColorItem(it, false));
    }

    void seleccionarFueraDeUnPasaje()
    {
        EnPantalla x;
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g = t.grdServicio1;
        for (int col : {0, 4}) {
            g->SetRow(Fila(t, g, 20));
            g->SetCol(col);
            t.mnuPop1.Origen->trigger();
        }
        g->SetRow(Fila(t, g, 1));
        g->SetCol(0);
        t.mnuPop1.Transaccion->trigger();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList(3, "Debe estar situado sobre un pasaje, una reserva o stock"));
        QVERIFY(!t.HaySeleccion1);
    }

    // Grid 2's selection dropped on grid 1 moves the whole selection.
    void laSeleccionDelSegundoAlPrimero()
    {
        EnPantalla x;
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g2 = t.grdServicio2;
        Tomar(t, 601);
        t.mnuPop2.Transaccion->trigger();
        QCOMPARE(Seleccionados(t.Seleccion2), (QStringList{"601", "602"}));
        Soltar(t, g2, t.grdServicio1, Fila(t, t.grdServicio1, 20), 2);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        for (int numero : {601, 602})
            QCOMPARE(t.Items[Indice(t, numero)].Servicio, 1);
        QCOMPARE(NumerosEnLado(t, 2), (QStringList{"701", "801"}));
        QVERIFY(!t.HaySeleccion2);
        QCOMPARE(Marcas(t.grdServicio1), 0);
        // Unselected, a drop brings the one item alone.
        Tomar(t, 701);
        Soltar(t, g2, t.grdServicio1, Fila(t, t.grdServicio1, 30), 2);
        QCOMPARE(NumerosEnLado(t, 2), (QStringList{"801"}));
    }

    // Restacking forward fills each row's gaps from higher seats, backward
    // from lower ones, first with the same stops, then with what fits.
    void reubicar_data()
    {
        QTest::addColumn<bool>("adelante");
        QTest::addColumn<QList<int>>("butacas");   // of 1, 2, 3 and 4 after
        QTest::newRow("adelante") << true << QList<int>{1, 2, 3, 3};
        QTest::newRow("atrás") << false << QList<int>{44, 43, 42, 42};
    }
    void reubicar()
    {
        QFETCH(bool, adelante);
        QFETCH(QList<int>, butacas);
        EnPantalla x({{"B", 1, 1, 1, 0, 1, 5}, {"B", 2, 2, 2, 0, 1, 5}, {"B", 3, 3, 3, 0, 3, 5}, {"B", 4, 4, 10, 0, 1, 3}});
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g = t.grdServicio1;
        t.optInfoTransaccion->setChecked(true);
        (adelante ? t.mnuPop1.AmontonarArriba : t.mnuPop1.AmontonarAbajo)->trigger();
        QVERIFY(t.optInfoNada->isChecked());
        QVERIFY(!t.Amontonando);
        for (int n = 1; n <= 4; ++n) {
            const ItemTablero& it = t.Items[Indice(t, n)];
            QCOMPARE(it.Butaca, butacas[n - 1]);
            QCOMPARE(g->Valor(Fila(t, g, it.Butaca), it.ColumnaDesde), Indice(t, n));
        }
        // The seats left behind are free on the grid and on the map.
        for (int b : {1, 2, 3, 10})
            if (!butacas.contains(b)) {
                for (int c = 2; c <= 9; ++c)
                    QCOMPARE(g->Valor(Fila(t, g, b), c), 0);
                QCOMPARE(ColorButaca(t, 1, b), TableroPasajeros::ColorLibre);
            }
        QCOMPARE(ColorButaca(t, 1, butacas[2]), TableroPasajeros::ColorCompleto);
    }

    // "Mostrar todos" lists every item by side under its heading, the bin
    // first; "Mostrar misma transaccion" its transaction's items with a
    // title, marked on the grids and red on the map.
    void elPanelDeInformacion()
    {
        EnPantalla x;
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g = t.grdServicio1;
        Tomar(t, 103);
        t.picPapelera_DragDrop(g);
        t.optInfoTodos->setChecked(true);
        Tomar(t, 101);
        Q_EMIT g->MouseDown(Qt::LeftButton, Punto(g, g->Row(), g->Col(), 2));
        Plataforma::Arrastre::Cancelar();
        QStringList titulos;
        QStringList numeros;
        for (int f = 3; f < t.FilasInformacion(); ++f) {
            const QString texto = t.CeldaInformacion(f, 0);
            if (texto.startsWith("En "))
                titulos << texto;
            else
                numeros << texto;
        }
        QCOMPARE(titulos, (QStringList{"En la papelera", "En servicio " + x.uno.Codigo,
                                       "En servicio  " + ClaveDe(x.a, kOtro).Codigo}));
        // Each heading is read whole in the panel as it is on the screen.
        QFont negrita = t.grdBoletos->font();
        negrita.setBold(true);
        for (int f = 3; f < t.FilasInformacion(); ++f) {
            const QString texto = t.CeldaInformacion(f, 0);
            if (!texto.startsWith("En "))
                continue;
            const auto [primera, ultima] = TintaDeFila(t.grdBoletos, f + 1);
            QVERIFY2(primera >= 0, qPrintable(texto));
            QVERIFY2(ultima - primera + 8 >= QFontMetrics(negrita).horizontalAdvance(texto.trimmed()), qPrintable(texto));
            QVERIFY2(ultima < t.grdBoletos->viewport()->width() - 2, qPrintable(texto));
        }
        QCOMPARE(numeros.size(), t.Items.Cantidad());
        QCOMPARE(numeros.count(QString()), 1);   // the stock shows no number
        QCOMPARE(numeros.first(), QString("103"));
        QCOMPARE(t.CeldaInformacion(0, 0).trimmed(), QString());
        // Nothing highlighted in this mode.
        QCOMPARE(t.TransaccionResaltada, 0);
        QCOMPARE(ColorButaca(t, 1, 1), TableroPasajeros::ColorCompleto);

        t.optInfoTransaccion->setChecked(true);
        QCOMPARE(t.FilasInformacion(), 3);
        struct Caso {
            int numero;
            QString titulo;
            QStringList filas;
        };
        const QList<Caso> casos = {{101, "Transaccion: 10", {"En servicio " + x.uno.Codigo, "101", "102"}},
                                   {301, "Stock", {}},
                                   {201, "Reserva: 20", {"En servicio " + x.uno.Codigo, "201"}}};
        for (const Caso& c : casos) {
            Tomar(t, c.numero);
            Q_EMIT g->MouseDown(Qt::LeftButton, Punto(g, g->Row(), g->Col(), 2));
            Plataforma::Arrastre::Cancelar();
            QCOMPARE(t.CeldaInformacion(0, 0), c.titulo);
            QStringList filas;
            for (int f = 3; f < t.FilasInformacion(); ++f)
                filas << t.CeldaInformacion(f, 0);
            QCOMPARE(filas, c.filas);
            if (c.numero == 101) {
                for (int n : {101, 102}) {
                    const ItemTablero& it = t.Items[Indice(t, n)];
                    QCOMPARE(g->Fondo(t.FilaDeItem(it), it.ColumnaDesde), Oscuro(t.ColorItem(it, false)));
                }
                QCOMPARE(ColorButaca(t, 1, 1), QColor(255, 0, 0));
            }
        }
        // Transaction 10 given back its colours.
        const ItemTablero& a = t.Items[Indice(t, 101)];
        QCOMPARE(g->Fondo(t.FilaDeItem(a), a.ColumnaDesde), t.ColorItem(a, false));
        QCOMPARE(ColorButaca(t, 1, 1), TableroPasajeros::ColorCompleto);
        QCOMPARE(ColorButaca(t, 1, 3), QColor(255, 0, 0));   // reservation 20
        // Another option takes every highlight off.
        t.optInfoNada->setChecked(true);
        QCOMPARE(t.TransaccionResaltada, 0);
        QCOMPARE(ColorButaca(t, 1, 3), TableroPasajeros::ColorCompleto);
    }

    // The bin takes service 1's items only; a bin dropped on a grid fills it.
    void laPapeleraDesdeElSegundo()
    {
        EnPantalla x;
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        Tomar(t, 601);
        t.picPapelera_DragDrop(t.grdServicio2);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Solo pueden pasar aqui pasajes del servicio seleccionado originalmente"});
        QVERIFY(t.Papelera.isEmpty());
        QCOMPARE(t.Items[Indice(t, 601)].Servicio, 2);
        // Grid 1's selection goes in whole.
        Tomar(t, 101);
        t.mnuPop1.Transaccion->trigger();
        t.picPapelera_DragDrop(t.grdServicio1);
        QCOMPARE(Seleccionados(t.Papelera), (QStringList{"101", "102"}));
        QCOMPARE(t.lblPapeleraCantidad->text(), QString("2"));
        QVERIFY(!t.HaySeleccion1);
        const int fila = Fila(t, t.grdServicio1, 1);
        for (int c = 1; c < t.grdServicio1->Cols(); ++c)
            QCOMPARE(t.grdServicio1->Valor(fila, c), 0);
        QCOMPARE(ColorButaca(t, 1, 1), TableroPasajeros::ColorLibre);
    }

    // Each zoom step scales the active grid by a tenth; growing stops past
    // 500 twips.
    void elZoom_data()
    {
        QTest::addColumn<bool>("filas");
        QTest::addColumn<bool>("agrandar");
        QTest::addColumn<QList<int>>("pasos");
        QTest::newRow("filas más altas")
            << true << true << QList<int>{220, 242, 266, 293, 322, 354, 389, 428, 471, 518, 518};
        QTest::newRow("filas más bajas") << true << false << QList<int>{180, 162, 146, 131, 118};
        QTest::newRow("columnas más anchas")
            << false << true << QList<int>{220, 242, 266, 293, 322, 354, 389, 428, 471, 518, 518};
        QTest::newRow("columnas más angostas") << false << false << QList<int>{180, 162, 146, 131, 118};
    }
    void elZoom()
    {
        QFETCH(bool, filas);
        QFETCH(bool, agrandar);
        QFETCH(QList<int>, pasos);
        EnPantalla x;
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        QPushButton* boton = filas ? (agrandar ? t.cmdZoomRowsIn : t.cmdZoomRowsOut)
                                   : (agrandar ? t.cmdZoomColsIn : t.cmdZoomColsOut);
        auto medida = [filas](const GrillaPasajeros* g, int i) { return filas ? g->AltoFila(i) : g->AnchoColumna(i); };
        for (int paso : pasos) {
            boton->click();
            QCOMPARE(medida(t.grdServicio1, 1), paso);
            QCOMPARE(medida(t.grdServicio1, 3), paso);
        }
        QCOMPARE(medida(t.grdServicio2, 1), 200);
        // After a press on the second grid the buttons act on it.
        GrillaPasajeros* g2 = t.grdServicio2;
        Q_EMIT g2->MouseDown(Qt::LeftButton, Punto(g2, Fila(t, g2, 9), 2, 2));
        boton->click();
        QCOMPARE(medida(g2, 1), pasos.first());
        QCOMPARE(medida(t.grdServicio1, 1), pasos.last());
    }

    // A passenger dragged by the mouse onto another seat of its service:
    // nothing goes to the bin, and the panel lists nothing while it is on
    // "No mostrar" (the mode the window opens in); "Mostrar todos" lists the
    // move, its new seat in red beside the one it was sold. Dragged on to
    // the bin, it is counted and listed there.
    void unaButacaDelMismoServicio()
    {
        EnPantalla x;
        QVERIFY(Usuario::Mostrar(x.w.get()));
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g = t.grdServicio1;
        const int i = Indice(t, 104);
        QCOMPARE(t.Items[i].Butaca, 5);
        const int siete = Fila(t, g, 7);
        QCOMPARE(g->Valor(siete, 6), 0);
        ArrastrarCon(g, Fila(t, g, 5), 6, g->viewport(), g->viewport()->mapFrom(g, Punto(g, siete, 6, 4)));
        QCOMPARE(t.Items[i].Butaca, 7);
        QCOMPARE(g->Valor(siete, 6), i);
        QCOMPARE(ColorButaca(t, 1, 5), TableroPasajeros::ColorLibre);
        QCOMPARE(ColorButaca(t, 1, 7), TableroPasajeros::ColorParcial);
        QCOMPARE(t.lblPapeleraCantidad->text(), QString("0"));
        QVERIFY(t.optInfoNada->isChecked());
        QCOMPARE(Listados(t), QStringList());

        QVERIFY(Usuario::Pulsar(t.optInfoTodos));
        const QStringList todos = Listados(t);
        QVERIFY2(todos.contains("104/7/5"), qPrintable(todos.join(", ")));
        int fila = -1;
        for (int f = 3; f < t.FilasInformacion(); ++f)
            if (t.CeldaInformacion(f, 0) == "104")
                fila = f;
        const EstiloCelda butaca = t.grdBoletos->Efectivo(2, fila + 1);
        QCOMPARE(butaca.tinta, QColor(255, 0, 0));
        QVERIFY(butaca.fuente.bold());

        ArrastrarCon(g, siete, 6, t.picPapelera, t.picPapelera->rect().center());
        QCOMPARE(t.Items[i].Servicio, 0);
        QCOMPARE(t.lblPapeleraCantidad->text(), QString("1"));
        QCOMPARE(Listados(t).mid(0, 2), (QStringList{"En la papelera//", "104/7/5"}));
        QCOMPARE(ColorButaca(t, 1, 7), TableroPasajeros::ColorLibre);
    }

    // At 1366 x 768, before and after a second service is chosen, the
    // information panel shows its first group whole under titles read
    // whole, and each service's seat-map panel shows its decks without
    // scrolling across.
    void elPanelDeInformacionSeLeeEntero_data()
    {
        QTest::addColumn<int>("plano");
        QTest::addColumn<bool>("conServicio2");
        // The demo's double-deck map and its widest one.
        for (int plano : {1, 41}) {
            QTest::addRow("plano %d, solo el servicio 1", plano) << plano << false;
            QTest::addRow("plano %d, con el servicio 2", plano) << plano << true;
        }
    }
    void elPanelDeInformacionSeLeeEntero()
    {
        QFETCH(int, plano);
        QFETCH(bool, conServicio2);
        // A service of that map on sale and another of that map or of the
        // double deck on its day.
        QString par;
        {
            AplicacionEnServidor demo;
            par = demo.servidor.ConsultarSql(
                QString("SELECT s.ServicioId || ' ' || o.ServicioId FROM Servicios s JOIN Servicios o ON o.Empresa = s.Empresa"
                        " AND date(o.Fecha) = date(s.Fecha) AND o.ServicioId <> s.ServicioId AND o.Distribucion IN (1, s.Distribucion)"
                        " AND o.Estado = 'AC' WHERE s.Empresa = 'ZOL' AND s.Distribucion = %1 AND s.Estado = 'AC'"
                        " AND s.Fecha >= " + Pruebas::AhoraSql(1) + " AND (SELECT count(*) FROM RecorridosParadas r"
                        " WHERE r.Recorrido = s.Recorrido) >= 5 AND (SELECT count(*) FROM RecorridosParadas r"
                        " WHERE r.Recorrido = o.Recorrido) >= 5 ORDER BY o.Distribucion = s.Distribucion DESC, s.Fecha, o.Fecha LIMIT 1").arg(plano));
        }
        QVERIFY2(!par.isEmpty(), qPrintable(QString("the demo has no service of map %1 with another on its day").arg(plano)));
        Traspaso x(PasajerosUno(), PasajerosDos(), par.section(' ', 0, 0).toInt(), par.section(' ', 1, 1).toInt());
        QVERIFY(x.Cargar());
        QVERIFY(Usuario::Mostrar(x.w.get()));
        if (conServicio2) {
            x.Elegir(par.section(' ', 1, 1).toInt());
            QVERIFY(!x.w->ServicioCodigo2.isEmpty());
        }
        Usuario::Asentar();
        TableroPasajeros& t = *x.t;
        QVERIFY(x.w->windowState() & Qt::WindowMaximized);
        QVERIFY(x.w->frameGeometry().width() <= 1366);
        const QStringList cortes = CortesDeInformacion(t.grdBoletos);
        QVERIFY2(cortes.isEmpty(), qPrintable(cortes.join("; ")));
        const QStringList paneles = PanelesCortados(x.w.get());
        QVERIFY2(paneles.isEmpty(), qPrintable(paneles.join("; ")));
    }

    // A map larger than its size class shows all its cells and scrolls;
    // a single-deck map hides its empty lower deck.
    void losPanelesDelPlano()
    {
        AplicacionEnServidor a;
        FijarUsuario(a);
        // The demo's ids follow the day it was made: the first service on sale
        // with the wide single-deck map.
        const int servicio = a.servidor
                                 .ConsultarSql("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Distribucion = 41 "
                                               "AND Estado = 'AC' AND Fecha >= " + Pruebas::AhoraSql(1) + " "
                                               "ORDER BY Fecha LIMIT 1")
                                 .toInt();
        QVERIFY(servicio > 0);
        Poblar(a, servicio, {{"B", 101, 10, 52, 0, 1, 2}});
        const Clave c = ClaveDe(a, servicio);
        QVERIFY(TableroPasajeros::BloquearServicio(a.app, true, c.Empresa, c.Codigo, c.Salida, "TRP"));
        frmServiciosRevolear2 w;
        w.ServicioEmpresa1 = c.Empresa;
        w.ServicioCodigo1 = c.Codigo;
        w.ServicioFecha1 = c.Llamada();
        w.ServicioCalidad1 = c.Calidad;
        QVERIFY(w.Cargar());
        w.show();
        TableroPasajeros& t = *w.Tablero;
        int mayorFila = 0, mayorColumna = 0;
        t.ClaseTamanoPlano(1, &mayorFila, &mayorColumna);
        QCOMPARE(mayorColumna, 15);
        for (vaSpread* g : {t.grdGrillaSuperior1, t.grdGrillaInferior1}) {
            QVERIFY(g->MaxCols() >= mayorColumna);
            QVERIFY(g->MaxRows() >= mayorFila);
        }
        const clsButaca* b = t.PlanoServicio1->Butacas().Item("52");
        QVERIFY(b);
        vaSpread* piso = b->Piso == "A" ? t.grdGrillaSuperior1 : t.grdGrillaInferior1;
        QCOMPARE(piso->GetText(b->Columna, b->Fila).trimmed(), QString("52"));
        QCOMPARE(ColorButaca(t, 1, 52), TableroPasajeros::ColorParcial);
        // A deck is shown when it has cells in use.
        auto enUso = [](const vaSpread* g) {
            for (int r = 1; r <= g->MaxRows(); ++r)
                for (int col = 1; col <= g->MaxCols(); ++col)
                    if (!g->GetText(col, r).trimmed().isEmpty())
                        return true;
            return false;
        };
        QCOMPARE(t.grdGrillaInferior1->isVisible(), enUso(t.grdGrillaInferior1));
        QVERIFY(t.grdGrillaSuperior1->isVisible());
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        TableroPasajeros::BloquearServicio(a.app, false, c.Empresa, c.Codigo, c.Salida, "TRP");
    }
};

ZOLM_PRUEBA(PruebaTableroPasajeros)

#include "tst_TableroPasajeros.moc"
