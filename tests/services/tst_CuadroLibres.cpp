// The free-seat chart: the search's fourteen arguments as the filters give
// them, the three answer sets laid out and painted at the threshold, and a
// week of the demo company read with the stop pane of a day cell and printed.
#include "Pruebas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "AplicacionGuionada.h"
#include "TableroDePrueba.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "services/tools/frmServiciosDemanda.h"

namespace {

// Builds one scripted answer set. The columns carry only a name, and each row must give its values
// in the same order as those names.
Pruebas::ConjuntoGuion Conjunto(const QStringList& columnas, const QList<QVariantList>& filas)
{
    Pruebas::ConjuntoGuion c;
    for (const QString& nombre : columnas)
        c.columnas << Col(nombre);
    c.filas = filas;
    return c;
}

// The grid counts columns from 1 and the list from 0, so column 6 is at index 5 and mid(4, 3)
// takes columns 5 to 7.
QStringList TextosFila(const vaSpread* g, int fila)
{
    QStringList textos;
    for (int col = 1; col <= g->MaxCols(); ++col)
        textos << g->GetText(col, fila);
    return textos;
}

// Reads row 0, the grid's header. The stop pane keeps its titles there, while the chart has them
// in row 1 as ordinary cells.
QStringList Titulos(const vaSpread* g)
{
    QStringList textos;
    for (int col = 1; col <= g->MaxCols(); ++col)
        textos << g->GetText(col, 0).trimmed();
    return textos;
}

// Asks for the effective style of the cell, and only pure red counts as painted.
bool Roja(const vaSpread* g, int col, int fila) { return g->Efectivo(col, fila).fondo == QColor(255, 0, 0); }

} // namespace

// The search arguments, the stops and the printed week run on a SesionTablero; the layout test
// runs on a scripted application, where the answer sets are fixed and each cell can be foretold.
class PruebaCuadroLibres : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void losCatorceArgumentos_data()
    {
        QTest::addColumn<bool>("filtrar");
        QTest::addColumn<bool>("ocupados");
        QTest::addColumn<bool>("cantidad");
        QTest::addColumn<bool>("stockeados");
        QTest::addColumn<QString>("calidad");
        QTest::addColumn<QString>("argumentos");
        // The threshold goes as '0' although the box holds 30, because this search paints and does
        // not filter. 'P' and 'L' stand for percentage and free seats; the row below turns them
        // into 'C' and 'O'. Of the three last flags only the middle one follows chkStockeados.
        QTest::newRow("libres en porcentaje pintados") << false << false << false << true << ""
                                                      << "'ZOL Zolm Bus', '', '12/14/2026', '12/20/2026', '', '', '', '', '0', "
                                                         "'P', 'L', '1', '1', '1'";
        // Only a filtering search sends its threshold.
        QTest::newRow("ocupados en butacas filtrados") << true << true << true << false << "CA"
                                                       << "'ZOL Zolm Bus', 'CA Cama', '12/14/2026', '12/20/2026', '', '', '', '', '30', "
                                                          "'C', 'O', '1', '0', '1'";
    }
    // Only builds the call and compares its text; the search is not run. The typed codes must come
    // out as the full entries: "ZOL" as 'ZOL Zolm Bus' and "CA" as 'CA Cama'.
    void losCatorceArgumentos()
    {
        QFETCH(bool, filtrar);
        QFETCH(bool, ocupados);
        QFETCH(bool, cantidad);
        QFETCH(bool, stockeados);
        QFETCH(QString, calidad);
        QFETCH(QString, argumentos);
        SesionTablero s;
        frmServiciosDemanda v;
        v.Empresa = "ZOL";
        QVERIFY(v.Cargar());
        // The end date is worked out from the start and the days: 14 December plus 6 gives 20
        // December, and both are sent with the month first.
        v.txtDesde->SetFecha(QDate(2026, 12, 14));
        v.txtDias->SetValor(6);
        v.txtPorcentaje->SetValor(30);
        (filtrar ? v.optFiltrar : v.optPintar)->setChecked(true);
        (ocupados ? v.optOcupados : v.optLibres)->setChecked(true);
        (cantidad ? v.optCantidad : v.optPorcentaje)->setChecked(true);
        v.chkStockeados->setChecked(stockeados);
        v.cboCalidad->setEditText(calidad);
        QCOMPARE(v.ArmarBusqueda().Sql(), "{Call Servicios_Dem_Dia_Serv_Grilla6 (" + argumentos + ")}");
        QVERIFY(v.ConexionNumero() > 0);
    }

    void elCuadroSeArmaYSePintaEnElUmbral()
    {
        AplicacionGuionada g;
        // The global pointer aims at a local object, so it is put back to null right after the
        // search and before the first check: a failing QVERIFY returns at once and would leave it
        // dangling.
        NEEDED1::Aplicacion = &g.app;
        Pruebas::RespuestaGuion r;
        const QStringList titulos = {".Servicio", "Recorrido", "Calidad", ".Hora", "Butacas"};
        // The first row repeats the titles and becomes row 1 of the chart, so the three services
        // take rows 2 to 4. Service 1001 has two rows, one for each quality.
        r.conjuntos << Conjunto(titulos, {{".Servicio", "Recorrido", "Calidad", ".Hora", "Butacas"},
                                          {"1001", "Retiro - Córdoba", "CA", "07:30", "24"},
                                          {"1001", "Retiro - Córdoba", "SC", "07:30", "36"},
                                          {"2001", "Retiro - Mendoza", "CS", "22:00", "44"}});
        QList<QVariantList> dias;
        for (const char* d : {"Lun 14", "Mar 15", "Mié 16", "Jue 17", "Vie 18", "Sáb 19", "Dom 20"})
            dias << QVariantList{QString::fromUtf8(d)};
        r.conjuntos << Conjunto({"Dia"}, dias);
        // Each value finds its row by service and quality and its column by day: "1001", "SC",
        // "Mar 15" lands in row 3, column 7.
        r.conjuntos << Conjunto({"Servicio", "Calidad", "Dia", "Valor", "Porcentaje"},
                                {{"1001", "CA", "Lun 14", "75", "75"},
                                 {"1001", "SC", "Mar 15", "20", "20"},
                                 {"2001", "CS", "Lun 14", "50", "50"},
                                 {"2001", "CS", "Dom 20", "49.6", "49.6"},
                                 // Neither a service of the chart nor one of its days: left out.
                                 {"9999", "CA", "Lun 14", "10", "10"},
                                 {"2001", "CS", "Lun 21", "5", "5"}});
        g.odbc.Responder(r);
        frmServiciosDemanda v;
        v.cboEmpresa->AddItem("ZOL");
        v.cboEmpresa->setCurrentIndex(0);
        // Lists with items and nothing chosen: every stop and province.
        for (CuadroCombo* lista : {v.cboRegionOrigen, v.cboOrigen, v.cboRegionDestino, v.cboDestino}) {
            lista->AddItem("101 Retiro");
            // The selection is cleared after adding, since a Qt combo box takes the first item
            // added to an empty list as its current one.
            lista->setCurrentIndex(-1);
        }
        v.txtDesde->SetFecha(QDate(2026, 12, 14));
        v.txtDias->SetValor(6);
        v.txtPorcentaje->SetValor(50);
        for (QCheckBox* c : {v.chkVendidos, v.chkStockeados, v.chkReservados})
            c->setChecked(true);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.B_Buscar->click();
        NEEDED1::Aplicacion = nullptr;
        // The whole chart comes from one statement with three answer sets. If the search stopped
        // earlier, the messages it showed are printed with the failure.
        QVERIFY2(g.odbc.Ejecutados().size() == 1, qPrintable(Pruebas::TextosMostrados().join('\n')));
        const vaSpread* d = v.grdDatos;
        QCOMPARE(d->MaxRows(), 4);
        // Five fixed columns and seven days. The two values left out must add neither a row nor a
        // column.
        QCOMPARE(d->MaxCols(), 12);
        QCOMPARE(TextosFila(d, 1).mid(4, 3), QStringList({"Butacas", "Lun 14", "Mar 15"}));
        QCOMPARE(TextosFila(d, 2).mid(5, 2), QStringList({"75", ""}));
        QCOMPARE(TextosFila(d, 3).mid(5, 2), QStringList({"", "20"}));
        QCOMPARE(d->GetText(6, 4), "50");
        // The value 49.6 is shown as 50, the same text as the exact 50 in column 6, yet of the two
        // only column 6 is painted with the threshold at 50.
        QCOMPARE(d->GetText(12, 4), "50");
        // At or above the threshold by the value's own percentage, not its rounded text.
        QVERIFY(Roja(d, 6, 2));
        QVERIFY(!Roja(d, 7, 3));
        QVERIFY(Roja(d, 6, 4));
        QVERIFY(!Roja(d, 12, 4));
        QCOMPARE(d->ColsFrozen(), 5);
        QCOMPARE(d->RowsFrozen(), 1);
        // The second row of a service shows its code in white, the grouped look.
        QCOMPARE(d->Efectivo(1, 3).tinta, QColor(Qt::white));
        // Takes the row first and then the column, the other way round from GetText. Column 12 is
        // the seventh day, 14 December plus 6, and the time comes from the .Hora column of row 4.
        const auto celda = v.ObtenerServicioCelda(4, 12);
        QCOMPARE((QStringList{celda.Servicio, celda.Salida}), QStringList({"2001", "20/12/2026 22:00"}));
        QVERIFY(v.cmdImprimir->isEnabled());
    }

    // With an origin and a destination stop only the services that pass the one and then the other stay.
    void lasParadasDejanLosServiciosQueLasUnen()
    {
        SesionTablero s;
        frmServiciosDemanda v;
        v.Empresa = "ZOL";
        QVERIFY(v.Cargar());
        v.txtDias->SetValor(2);
        v.cboOrigen->setEditText("137");
        v.cboDestino->setEditText("125");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.B_Buscar->click();
        const QDate hoy = RelojSistema::Hoy();
        // The expected services come from the tables and not from the form. Orden makes stop 137
        // come before stop 125, so a route running the other way does not count. The dates take in
        // today and tomorrow, matching the 2 days of the filter.
        const QString esperados = s.Valor(
            "SELECT group_concat(Servicio, ' ') FROM (SELECT DISTINCT s.Servicio FROM Servicios s "
            "JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido AND o.Parada = 137 "
            "JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido AND d.Parada = 125 AND d.Orden > o.Orden "
            "WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Distribucion IS NOT NULL AND date(s.Fecha) >= '" +
            hoy.toString(Qt::ISODate) + "' AND date(s.Fecha) < '" + hoy.addDays(2).toString(Qt::ISODate) +
            "' ORDER BY s.Servicio)");
        // An empty expectation would equal an empty chart and the test would prove nothing, so it
        // fails here instead.
        QVERIFY2(!esperados.isEmpty(), "The demo has no ZOL service on sale from stop 137 to stop 125 in the next two days");
        // Row 1 holds the titles, column 1 the service.
        QCOMPARE(v.grdDatos->GetText(1, 1), ".Servicio");
        QStringList servicios;
        for (int fila = 2; fila <= v.grdDatos->MaxRows(); ++fila)
            servicios << v.grdDatos->GetText(1, fila).trimmed();
        // A service fills one row for each quality. Removing duplicates keeps the first of each
        // and the order, so the chart must also list the services in ascending order.
        servicios.removeDuplicates();
        QCOMPARE(servicios.join(' '), esperados);
    }

    void unaSemanaConElCaminoDeUnDiaYSuImpresion()
    {
        SesionTablero s;
        s.app.Base = "Zolm";
        FuenteReporteAplicacion fuente(s.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        frmServiciosDemanda v;
        v.Empresa = "ZOL";
        // The form works with a pointer to the test's own control, which is how the test can read
        // the report's name and parameters afterwards. Source and control are declared before the
        // form so that they outlive it.
        v.SetCrystal(&control);
        QVERIFY(v.Cargar());
        v.txtDias->SetValor(7);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.B_Buscar->click();
        vaSpread* d = v.grdDatos;
        QVERIFY2(d->MaxRows() >= 2, qPrintable(Pruebas::TextosMostrados().join('\n')));
        QCOMPARE(d->MaxCols() - d->ColsFrozen(), 7);
        // Looks for the first day cell with a value, from row 2 and past the frozen columns.
        // Columns start at 1, so 0 means not found, and testing !col in both loops ends them
        // together.
        int col = 0, fila = 0;
        for (int f = 2; f <= d->MaxRows() && !col; ++f)
            for (int c = d->ColsFrozen() + 1; c <= d->MaxCols() && !col; ++c)
                if (!d->GetText(c, f).isEmpty()) {
                    col = c;
                    fila = f;
                }
        QVERIFY(col > 0);
        // Emitting the signal does not move the active cell as a real double click would, so it is
        // set first.
        d->SetActiveCell(col, fila);
        emit d->DblClick(col, fila);
        QVERIFY(!v.grdCamino->isHidden());
        QCOMPARE(v.lblTituloCamino->text(), "Disponibilidad por Parada");
        QCOMPARE(Titulos(v.grdCamino), QStringList({"Par", "Nombre", "Ocup", "Lib", "Libres %"}));
        const auto celda = v.ObtenerServicioCelda(fila, col);
        // Salida is text such as "20/12/2026 22:00", so the stored date is formatted the same way
        // to find the one departure and its route.
        const QString recorrido = s.Valor("SELECT Recorrido FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" +
                                          celda.Servicio + "' AND strftime('%d/%m/%Y %H:%M', Fecha) = '" + celda.Salida + "'");
        QVERIFY(!recorrido.isEmpty());
        // One row for each stop of the route; the titles are in row 0 and do not count.
        QCOMPARE(QString::number(v.grdCamino->MaxRows()),
                 s.Valor("SELECT count(*) FROM RecorridosParadas WHERE Recorrido = " + recorrido));
        QVERIFY(v.lblTitulo->text().startsWith("Servicio " + celda.Servicio + " del día " + celda.Salida.left(10)));
        // A second double click hides the pane.
        emit d->DblClick(col, fila);
        QVERIFY(v.grdCamino->isHidden());

        // The preview is modal: an empty script lets it open and close without anyone there, so
        // the click returns.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [](QWidget*) {});
        v.cmdImprimir->click();
        QVERIFY(control.ReportFileName.endsWith("Servicios_Libres.Rpt"));
        // With the option buttons left as the form loads them, the report receives 'P' and 'L',
        // percentage and free seats, after the connection number.
        QCOMPARE((QStringList{control.StoredProcParam[0], control.StoredProcParam[1], control.StoredProcParam[2]}),
                 QStringList({QString::number(v.ConexionNumero()), "P", "L"}));
        // Runs the same report again with the name and parameters the print button left in the
        // control; only the destination changes, so the PDF holds what the preview was given.
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = s.programa.filePath("libres.pdf");
        // Must return 0 before the PDF is read, or the checks on its text would fail without
        // showing the cause.
        QCOMPARE(control.SetAction(1), 0);
        const QString texto = Pruebas::TextoDePdf(control.PrintFileName);
        for (const QString& esperado : {QString("Cuadro de Asientos Libres por Servicio y Dia"), QString("Empresa: ZOL"),
                                        QString("Expresado en Valores Porcentuales"), QString("Servicio " + celda.Servicio),
                                        "Fecha de impresión: " + RelojSistema::Hoy().toString("dd/MM/yyyy")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1500)));
    }
};
ZOLM_PRUEBA(PruebaCuadroLibres)
#include "tst_CuadroLibres.moc"
