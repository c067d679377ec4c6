// The route pane: the line over the first stop past midnight, the colours
// and tooltips of the stops closed for sale, and the frame of the off-line
// services.
#include "Pruebas.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "TableroDePrueba.h"
#include "TextosCortados.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"

namespace {

// A route grid of stops with those departure times and closures.
void LlenarRecorrido(vaSpread& g, const QStringList& salidas, const QStringList& inhab = {})
{
    // Row 0 takes the headings and the stops start at row 1, so row f reads index f - 1 of both
    // lists.
    g.SetMaxCols(3);
    g.SetMaxRows(int(salidas.size()));
    g.SetText(1, 0, "Descripcion");
    g.SetText(2, 0, "Sale");
    g.SetText(3, 0, "TipoInhab");
    for (int f = 1; f <= salidas.size(); ++f) {
        g.SetText(1, f, QString("Parada %1").arg(f));
        g.SetText(2, f, salidas[f - 1]);
        // value() gives an empty string past the end of the list, so a test that passes no
        // closures leaves this column blank instead of reading out of range.
        g.SetText(3, f, inhab.value(f - 1));
    }
}

// Returns the rows whose upper border is solid in every column. Column 1 sets what the rest of its
// row must match; a row lined in just some columns ends the search with {-1}, which no test
// expects, so a broken line fails the comparison.
QList<int> FilasConLinea(const vaSpread& g)
{
    QList<int> filas;
    for (int f = 1; f <= g.MaxRows(); ++f) {
        const bool arriba = g.Efectivo(1, f).bordes[1].estilo == EstiloBorde::Solido;
        for (int c = 2; c <= g.MaxCols(); ++c)
            if ((g.Efectivo(c, f).bordes[1].estilo == EstiloBorde::Solido) != arriba)
                return {-1};
        if (arriba)
            filas << f;
    }
    return filas;
}

} // namespace

// The first two tests paint a bare grid with PintarRecorrido; the other three search on a whole
// board and look at what its pane shows.
class PruebaTableroRecorrido : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void laLineaDeLaMedianoche_data()
    {
        // Each data row gives the departures in route order and the grid rows that must carry the
        // line. A time lower than the one before it marks the new day: 00:35 after 23:55 puts the
        // line over row 3.
        QTest::addColumn<QStringList>("salidas");
        QTest::addColumn<QList<int>>("conLinea");
        QTest::newRow("pasa la medianoche") << QStringList{"22:40", "23:55", "00:35", "01:10"} << QList<int>{3};
        // The blank departure itself gets the line: row 3 is expected, not row 4, where the next
        // written time, 01:10, stands.
        QTest::newRow("una salida vacia tras las 23:55") << QStringList{"22:40", "23:55", "", "01:10"} << QList<int>{3};
        QTest::newRow("los minutos vuelven en la misma hora") << QStringList{"12:50", "12:10"} << QList<int>{2};
        // An equal time is not a step back, so 12:10 twice draws no line.
        QTest::newRow("la misma hora") << QStringList{"12:10", "12:10", "12:11"} << QList<int>{};
    }
    void laLineaDeLaMedianoche()
    {
        QFETCH(QStringList, salidas);
        QFETCH(QList<int>, conLinea);
        vaSpread g;
        LlenarRecorrido(g, salidas);
        frmServiciosEnVenta::PintarRecorrido(&g);
        QCOMPARE(FilasConLinea(g), conLinea);
        // The painter must hand the grid back with redraw on and block mode off, whatever it
        // switched while painting.
        QVERIFY(g.ReDraw());
        QVERIFY(!g.BlockMode());
    }

    void lasParadasCerradasSePintanPorComoCierran()
    {
        vaSpread g;
        LlenarRecorrido(g, {"10:00", "11:00", "12:00", "13:00", "14:00", "15:00"}, {"1", "2", "3", "4", "0", "x"});
        frmServiciosEnVenta::PintarRecorrido(&g);
        // One colour for each row's TipoInhab, "1" to "4" in order. "0" and "x" expect an invalid
        // QColor, meaning the cell keeps no background of its own.
        const QList<QColor> fondos = {QColor(255, 0, 0), QColor(0xC0, 0xC0, 0xFF), QColor(0xC0, 0xFF, 0xC0),
                                      QColor(0xFF, 0xFF, 0xC0), QColor(), QColor()};
        for (int f = 1; f <= 6; ++f)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(g.Efectivo(c, f).fondo, fondos[f - 1]);
        // Type 1 also turns the text white over its red; row 2, of type 2, must set no ink.
        QCOMPARE(g.Efectivo(2, 1).tinta, QColor(Qt::white));
        QVERIFY(!g.Efectivo(2, 2).tinta.isValid());
    }

    void elPanelMuestraElRecorridoDelServicioEnfocado()
    {
        SesionTablero s;
        const QString hoy = RelojSistema::Hoy().toString("yyyy-MM-dd");
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '1005' AND date(Fecha) = '"
                                   + hoy + "'");
        // The old closures of this service go first, so the two inserted here are the only ones it
        // has: type 2 at SNI and type 1 at ROS.
        s.Sql("DELETE FROM ServiciosParadasInhabilitadas WHERE ServicioId = " + id + ";"
              "INSERT INTO ServiciosParadasInhabilitadas VALUES (" + id + ", (SELECT Parada FROM Paradas WHERE Abreviatura = 'SNI'), 2), ("
              + id + ", (SELECT Parada FROM Paradas WHERE Abreviatura = 'ROS'), 1)");
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "1005", RelojSistema::Hoy());
        vaSpread* g = t->Gr_MaeCam;
        // Retiro 22:30, Zárate past midnight, San Nicolás closed for boarding, Rosario closed.
        QCOMPARE(g->MaxRows(), 9);
        // The service leaves at 22:30 and reaches its second stop after midnight, hence the line
        // over row 2.
        QCOMPARE(FilasConLinea(*g), QList<int>{2});
        QCOMPARE(g->Efectivo(1, 3).fondo, QColor(0xC0, 0xC0, 0xFF));
        QCOMPARE(g->Efectivo(1, 4).fondo, QColor(255, 0, 0));
        QCOMPARE(t->lblParada->text(), QString("Retiro - Terminal de Ómnibus"));
        QVERIFY(t->mnuPopHoja->isEnabled());
        QVERIFY(t->panFueraLinea->isHidden());
        // The record takes its two end localities from the route pane, so it is read once the
        // search has filled the grid.
        const ServicioSeleccionado sel = t->LeerServicioSeleccionado();
        QCOMPARE(sel.PrimeraLocalidad, QString("101"));
        QCOMPARE(sel.UltimaLocalidad, QString("125"));
        // Asks for the tooltip as the mouse would, with the centre of the row's cell in column 1,
        // and reads back the text left on the grid. Row 0 is the heading; row 5 is an open stop,
        // so its name has no suffix.
        const auto tooltip = [&](int fila) {
            const QPoint p = g->RectanguloCelda(1, fila).center();
            t->MostrarTooltipRecorrido(p.x(), p.y());
            return g->toolTip();
        };
        QCOMPARE(tooltip(0), QString("Recorrido"));
        QCOMPARE(tooltip(3), QString("Terminal San Nicolás (Inhab. como embarque)"));
        QCOMPARE(tooltip(4), QString("Terminal Rosario (Inhab. Total)"));
        QCOMPARE(tooltip(5), QString("Terminal Cañada de Gómez"));
        // Entering a route row names its stop under the grid.
        g->SetActiveCell(2, 6);
        QCOMPARE(t->lblParada->text(), QString("Terminal Marcos Juárez"));
    }

    // A stop of a long name widens the pane to it, from the grid beside
    // it; a shorter one later leaves the pane as it is.
    void elPanelSeEnsanchaALasParadasQueMuestra()
    {
        SesionTablero s;
        const QString largo = QStringLiteral("Terminal San Fernando del Valle de Catamarca");
        s.Sql("UPDATE Paradas SET Descripcion = '" + largo + "' WHERE Abreviatura = 'ROS'");
        auto t = s.TableroVisible();
        vaSpread* g = t->Gr_MaeCam;
        // Measured before the search, because the long name widens the pane once it is shown.
        const int antes = t->SSPanel2->width();
        BuscarServicioTablero(*t, "1005", RelojSistema::Hoy());
        QTRY_VERIFY(g->MaxRows() > 0);
        QCoreApplication::processEvents();
        // The name must have been painted before the next check means anything: a grid that never
        // showed it would have nothing elided either.
        QVERIFY2(TextosCortados::PintadosAlRecorrer(g).contains(largo), qPrintable(TextosCortados::PintadosAlRecorrer(g).join('|')));
        QCOMPARE(TextosCortados::ElididosAlRecorrer(g).join(" | "), QString());
        // A maximum of 0 means the columns fit the view and nothing is left to scroll to sideways.
        QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        const int ancho = t->SSPanel2->width();
        QVERIFY(ancho > antes);
        // The grid still reads its first columns.
        QVERIFY(t->dxDBGrid1->width() > t->width() / 2);
        // The second search shows the same route with a short name; the width must stay at the one
        // reached before, not return to the first.
        s.Sql("UPDATE Paradas SET Descripcion = 'Rosario' WHERE Abreviatura = 'ROS'");
        BuscarServicioTablero(*t, "1005", RelojSistema::Hoy());
        QCoreApplication::processEvents();
        QCOMPARE(t->SSPanel2->width(), ancho);
    }

    void unServicioFueraDeLineaMuestraSusExtremos()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        // Both ends of the range are the same day, three days ahead, where an off-line service and
        // one in line can be found together.
        t->Te_fec_desde->SetFecha(RelojSistema::Hoy().addDays(3));
        t->TE_fec_hasta->SetFecha(RelojSistema::Hoy().addDays(3));
        t->BuscarServicios();
        // The rows are found by code, so the test does not depend on the order of the grid; -1
        // stands for not found and is ruled out before either index is used.
        int fuera = -1, enLinea = -1;
        for (int f = 0; f < t->dxDBGrid1->CantidadFilas(); ++f) {
            const QString codigo = t->dxDBGrid1->Valor(f, "Codigo").value();
            if (codigo == "F013")
                fuera = f;
            else if (codigo == "1001")
                enLinea = f;
        }
        QVERIFY(fuera >= 0 && enLinea >= 0);
        // The service in line is focused first, so the route grid holds stops that the off-line
        // service could wrongly clear.
        t->dxDBGrid1->EnfocarFilaDatos(enLinea);
        const int paradas = t->Gr_MaeCam->MaxRows();
        QVERIFY(paradas > 0);
        t->dxDBGrid1->EnfocarFilaDatos(fuera);
        QVERIFY(!t->panFueraLinea->isHidden());
        QVERIFY(t->Gr_MaeCam->isHidden() && t->lblParada->isHidden());
        QCOMPARE(t->lblFueraLineaOrigen->text(), QString("Retiro"));
        QCOMPARE(t->lblFueraLineaDestino->text(), QString("Termas de Río Hondo"));
        QVERIFY(!t->mnuPopHoja->isEnabled());
        // Focusing the off-line service hides the grid but keeps its rows, unlike the empty search
        // below, which takes them down to 0.
        QCOMPARE(t->Gr_MaeCam->MaxRows(), paradas);
        t->dxDBGrid1->EnfocarFilaDatos(enLinea);
        QVERIFY(t->panFueraLinea->isHidden() && !t->Gr_MaeCam->isHidden());
        // A search without rows leaves the pane empty.
        t->TE_Sercod->setText("ZZZZ");
        t->BuscarServicios();
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), 0);
        QCOMPARE(t->Gr_MaeCam->MaxRows(), 0);
        QVERIFY(t->lblParada->text().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaTableroRecorrido)
#include "tst_TableroRecorrido.moc"
