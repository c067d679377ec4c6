// The board's printed reports read back from their PDF: the listing of the
// services found (upright, landscape, departure order) and the notified
// platforms on the main window's report control, the route sheet and the
// RG 551 driver report on the board's own; their parameters and formulas,
// quotes in a filter included; and the guards and checks of the commands
// that hand a report or a tool to a dialog.
#include "Pruebas.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "TableroDePrueba.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/RelojSistema.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/VentanaPendiente.h"

using Plataforma::ControlReporte;

namespace {

// The main window's report control, as the main window sets it up.
struct ReporteDePrueba {
    // Declared before the control, so it is built first and destroyed last: the control keeps a
    // pointer to it and must never outlive it. The source in turn is built on the session's
    // application, so a test declares its SesionTablero before this struct.
    FuenteReporteAplicacion fuente;
    ControlReporte control;
    explicit ReporteDePrueba(ClsAplicacion& app) : fuente(app)
    {
        control.SetFuenteDatos(&fuente);
        // The registration is global. The board's commands find this control through it and not
        // through a parameter, so a test that prints on the main window's control or checks that a
        // dialog received it needs one of these alive while the command runs.
        FuncionesVarias::FijarControlReportePrincipal(&control);
    }
    // Takes the global registration back before the members go; otherwise the next test would find
    // a pointer to a destroyed control.
    ~ReporteDePrueba() { FuncionesVarias::FijarControlReportePrincipal(nullptr); }
};

// What a report control held when its preview opened, and the PDF the
// preview printed.
struct Vista {
    // The file name alone, without its folder, so the comparison does not depend on where the
    // definitions are.
    QString archivo;
    // The non-empty slots in slot order. The gaps are dropped, so a comparison checks the texts
    // and their order but not the index each one was stored at.
    QStringList formulas;
    QString parametro0;
    QString datos;
    bool maximizada = false;
    // Stays false when no preview opened, which is how a test tells that a command printed
    // nothing.
    bool mostrada = false;
    QString texto;
};

// Scripts the next print preview instead of opening one, so it must be called before the command
// that prints. The control and the view are captured by reference and must live until that preview
// runs; the path is captured by value.
void CapturarVista(const ControlReporte& control, Vista& vista, const QString& pdf)
{
    Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&control, &vista, pdf](QWidget* w) {
        // The control is read here, while the dialog is open, because the listing and the platform
        // report empty the shared control once the preview is over. Reading it after the command
        // would find nothing.
        vista.mostrada = true;
        vista.archivo = QFileInfo(control.ReportFileName).fileName();
        for (int i = 0; i < control.Formulas.Cantidad; ++i)
            if (!control.Formulas[i].isEmpty())
                vista.formulas << control.Formulas[i];
        vista.parametro0 = control.StoredProcParam[0];
        vista.datos = control.DataFiles[0];
        // Either sign of a maximized window is enough: the window state is tested as well because
        // a dialog can carry the flag without the window reporting itself as maximized.
        vista.maximizada = w->isMaximized() || (w->windowState() & Qt::WindowMaximized);
        auto* dialogo = static_cast<QPrintPreviewDialog*>(w);
        // The format and the file have to be set before print(), since the preview sends its pages
        // to whatever the printer points at by then.
        dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogo->printer()->setOutputFileName(pdf);
        dialogo->findChild<QPrintPreviewWidget*>()->print();
        // The PDF may give back the pair "fi" as the single ligature character U+FB01. It is split
        // again, or a search for "Oficina de tráfico" or "Plataformas Notificadas" would fail on
        // text that is plainly on the page.
        vista.texto = Pruebas::TextoDePdf(pdf).replace(QChar(0xFB01), QLatin1String("fi"));
    });
}

// True when no formula slot holds text and neither does the procedure parameter of the same index.
// Tests call it after a report to check that nothing is left for the next one on the shared
// control.
bool Limpio(const ControlReporte& c)
{
    for (int i = 0; i < c.Formulas.Cantidad; ++i)
        if (!c.Formulas[i].isEmpty() || !c.StoredProcParam[i].isEmpty())
            return false;
    return true;
}

// Looks for each text as a substring, wherever it stands on the page. A failed check leaves this
// function only: it marks the test as failed, but the caller goes on with its next statement
// unless it looks at the result itself.
void VerificarTextos(const QString& texto, const QStringList& esperados)
{
    for (const QString& e : esperados)
        QVERIFY2(texto.contains(e), qPrintable(e + " no está en:\n" + texto));
}

// A search of ZOL over one day.
void BuscarDia(frmServiciosEnVenta& t, const QDate& dia)
{
    // Both ends get the same date, so the search covers a single day and the expected headings can
    // repeat that day as start and end.
    t.Te_fec_desde->SetFecha(dia);
    t.TE_fec_hasta->SetFecha(dia);
    t.BuscarServicios();
    // The callers go on to read row 0 or to focus a row, so an empty result is reported here, with
    // the day and the messages the board showed, instead of as a puzzling failure further on.
    QVERIFY2(t.dxDBGrid1->CantidadFilas() > 0, qPrintable(dia.toString() + Pruebas::TextosMostrados().join('\n')));
}

// Focuses the first row whose field has that value.
bool Enfocar(frmServiciosEnVenta& t, const QString& campo, const std::function<bool(const QString&)>& condicion)
{
    // A cell without a value is handed to the condition as an empty string, so a condition on
    // isEmpty() also matches a null driver. Rows are tried from the top and the first match wins.
    for (int f = 0; f < t.dxDBGrid1->CantidadFilas(); ++f)
        if (condicion(t.dxDBGrid1->Valor(f, campo).value_or(QString()))) {
            t.dxDBGrid1->EnfocarFilaDatos(f);
            return true;
        }
    // Without a match the focus stays where it was. Callers wrap the call in QVERIFY so that the
    // command does not run on some other row.
    return false;
}

// A command of the board as a step of a table.
PasoTablero Paso(void (frmServiciosEnVenta::*comando)())
{
    // Wraps the pointer to member in a PasoTablero so that commands can be kept in a column of a
    // data table; the test then runs the step with comando(*t). Commands that take an argument,
    // such as ImprimirReporteServicios, do not fit this signature.
    return PasoTablero([comando](frmServiciosEnVenta& t) { (t.*comando)(); });
}

// Keeps the order in which the properties were written, so comparing the result with a list checks
// the names, their number and their sequence at once.
QStringList Nombres(const VentanaPendiente::Apertura& a)
{
    QStringList n;
    for (const auto& p : a.Propiedades)
        n << p.first;
    return n;
}

} // namespace

// Each test builds its own session and board; what they share is the static state of the hooks and
// of VentanaPendiente, and this folder of PDFs. The rows of one test write to the same PDF name,
// which is read back before the next row prints.
class PruebaTableroInformes : public QObject {
    Q_OBJECT
    QTemporaryDir m_pdf;

private Q_SLOTS:
    // Replaces the way dialogs open for the whole class, and cleanupTestCase puts it back. The
    // tests of dialogs depend on this, because they look at the recorded openings and not at real
    // windows.
    void initTestCase() { AbrirComoPendientes(); }
    void cleanupTestCase() { RestaurarConstruidas(); }
    // Runs before each data row. Without it the openings of earlier rows would add up and the
    // checks on their number, or on aperturas[0], would look at the wrong dialog.
    void init() { VentanaPendiente::Limpiar(); }

    void elListadoLlevaLaClaveYLosFiltros_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("ordenAuto");
        QTest::addColumn<QString>("interruptor");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("columna"); // a heading only that layout prints
        QTest::newRow("vertical, todos") << true << false << "chkTodos"
                                         << "Servicios_En_VentaV.Rpt"
                                         << "Todos los Servicios"
                                         << "Conductor";
        QTest::newRow("horizontal, activos") << false << false << "chkActivos"
                                             << "Servicios_En_VentaH.Rpt"
                                             << "Todos los Servicios Activos"
                                             << "Conductor 2";
        QTest::newRow("vertical con orden de salida, inactivos") << true << true << "chkInactivos"
                                                                 << "Servicios_En_VentaOrdenSalidaV.Rpt"
                                                                 << "Todos los Servicios Inactivos"
                                                                 << "Orden";
        // The departure order wins over the orientation: asked for landscape, the listing still
        // uses the definition ending in V, the same as the upright row above. Only the file name
        // and a heading can show this, since the request itself differs.
        QTest::newRow("horizontal con orden de salida") << false << true << "chkTodos"
                                                        << "Servicios_En_VentaOrdenSalidaV.Rpt"
                                                        << "Todos los Servicios"
                                                        << "Salidas del";
        // Another switch, or none (a search by code), lists services of every state.
        for (const char* otro : {"chkRefuerzos", "chkVaciosDeLinea", "chkFueraLinea", ""})
            QTest::addRow("vertical, %s", *otro ? otro : "por código")
                << true << false << QString(otro) << "Servicios_En_VentaV.Rpt"
                << "Todos los Servicios"
                << "Conductor";
    }
    // Prints the listing once per row and checks it twice: first the values the control carried
    // when the preview opened, then the text of the PDF, which shows that those values really
    // reached the page.
    void elListadoLlevaLaClaveYLosFiltros()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, ordenAuto);
        QFETCH(QString, interruptor);
        QFETCH(QString, archivo);
        QFETCH(QString, titulo);
        QFETCH(QString, columna);
        SesionTablero s;
        ReporteDePrueba r(s.app);
        auto t = s.Tablero();
        // One service of today of the kind the switch searches.
        const QString deHoy = "(SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND date(Fecha) = " + Pruebas::HoySql() + " "
                              "AND Estado = 'AC' ORDER BY Fecha LIMIT 1)";
        // The three special switches get a service of their kind by changing one active service of
        // today; without it the search could come back empty and BuscarDia would fail. The other
        // switches and the search by code need no such change.
        if (interruptor == "chkRefuerzos")
            s.Sql("UPDATE Servicios SET Refuerzo = 1 WHERE ServicioId = " + deHoy);
        else if (interruptor == "chkVaciosDeLinea")
            s.Sql("UPDATE Servicios SET Estado = 'VL' WHERE ServicioId = " + deHoy);
        else if (interruptor == "chkFueraLinea")
            s.Sql("UPDATE Servicios SET Estado = 'FL' WHERE ServicioId = " + deHoy);
        // A row without a switch searches by code, and the same text is then expected in
        // fServicio. For the row named "por código" that formula is '1001'; for the others it is
        // an empty pair of quotes.
        const QString servicio = interruptor.isEmpty() ? QString("1001") : QString();
        if (interruptor.isEmpty())
            t->TE_Sercod->setText(servicio);
        else
            t->findChild<QCheckBox*>(interruptor)->setChecked(true);
        const QDate hoy = RelojSistema::Hoy();
        BuscarDia(*t, hoy);
        // Set once the rows are loaded and just before printing, so it steers the choice of the
        // report's definition and not the search above.
        t->UtilizaNroOrdenAuto = ordenAuto;
        // A quote in a filter reaches the heading as it was typed.
        {
            // The signals are blocked so that typing the region does not set off the board's own
            // reaction to a change. The filter is therefore not part of the search already made
            // and only shows in the report's heading.
            const QSignalBlocker bloqueo(t->cboRegionOrigen);
            t->cboRegionOrigen->setEditText("Prov. O'Higgins");
        }
        // A leftover from another report in a slot beyond those the listing fills. The exact
        // comparison of formulas below would show it as a ninth entry, so the command has to empty
        // the slots before it fills them.
        r.control.Formulas[20] = "fResto = 'de otro reporte'";
        Vista v;
        CapturarVista(r.control, v, m_pdf.filePath("listado.pdf"));
        const QString ahora = RelojSistema::Ahora().toString("dd/MM/yyyy HH:mm");
        t->ImprimirReporteServicios(vertical);
        QVERIFY(v.mostrada);
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('\n')));
        QCOMPARE(v.archivo, archivo);
        // The report receives the key of the board's last search, so it prints the rows that
        // search found. A new search changes the key, which
        // losDialogosQueEscribenExitoBuscanDeNuevo relies on.
        QCOMPARE(v.parametro0, t->ConexionBusqueda);
        QVERIFY(v.maximizada);
        // The name of the data source carries a database prefix: either the base of the session's
        // application or Zolm. What follows ".dbo." is left free.
        QVERIFY(v.datos.startsWith(s.app.Base + ".dbo.") || v.datos.startsWith("Zolm.dbo."));
        const QString dia = hoy.toString("dd/MM/yyyy");
        // Compared character by character, so the spacing counts: the blanks after SUPERV and the
        // missing one before the sign in "fOrigen=" are part of the expected text. The region
        // typed as O'Higgins appears as O''Higgins here, since the quote is doubled inside a
        // quoted formula, and as O'Higgins again in the PDF.
        QCOMPARE(v.formulas, QStringList({"fDesde = '" + dia + "'", "fHasta = '" + dia + "'",
                                          "fUsuario = 'SUPERV       " + ahora + "'", "fServicio = '" + servicio + "'",
                                          "fOrigen= 'Prov. O''Higgins'", "fDestino = ''", "fTitulo = '" + titulo + "'",
                                          "fEmpresa = '" + t->cmbEmpresa->currentText() + "'"}));
        // The control belongs to the main window and serves other reports, so the command has to
        // leave the formulas and parameters empty when the preview is over.
        QVERIFY(Limpio(r.control));
        const QString codigo = t->dxDBGrid1->Valor(0, "Codigo").value_or(QString());
        VerificarTextos(v.texto,
                        {titulo, "Empresa: " + t->cmbEmpresa->currentText(), "Salidas del " + dia + " al " + dia,
                         "Prov. Origen: Prov. O'Higgins", "Usuario: SUPERV", codigo, columna, "Total de servicios"});
    }

    void unListadoSinDefinicionMuestraElErrorInesperado()
    {
        SesionTablero s;
        ReporteDePrueba r(s.app);
        auto t = s.Tablero();
        // First the plain refusal: with no search made there is no key to print from, and the
        // command answers with a message instead of a preview.
        t->ImprimirReporteServicios(true);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Debe realizar una búsqueda"}));
        BuscarDia(*t, RelojSistema::Hoy());
        t->UtilizaNroOrdenAuto = false;
        // A definition beside the program that names no procedure of the server.
        QDir(s.programa.path()).mkpath("reportes");
        // The folder is static and outlives this test, so it is set as late as possible and put
        // back right after the print.
        ControlReporte::SetCarpetaDefiniciones(s.programa.filePath("reportes"));
        // The definition takes the report's name with another extension: the upright layout
        // without departure order asks for Servicios_En_VentaV.Rpt and this file answers for it.
        // That is why the order switch is turned off above.
        Pruebas::EscribirArchivo(s.programa.filePath("reportes/Servicios_En_VentaV.json"),
                                 R"({"procedimiento": "No_Existe", "columnas": [{"campo": "Codigo"}]})");
        // Drops the message of the first attempt, so that the last text read below can only come
        // from this print.
        Pruebas::LimpiarGanchos();
        t->ImprimirReporteServicios(true);
        // Restored before the checks and not after them: a failed check returns from the test at
        // once and would leave the later tests reading their definitions from a folder that is
        // gone.
        ControlReporte::SetCarpetaDefiniciones(QString());
        const QStringList textos = Pruebas::TextosMostrados();
        // Only the frame and the number of the error are fixed; the description after "20533 - "
        // may vary.
        QVERIFY2(!textos.isEmpty() && textos.last().startsWith("Ha ocurrido el siguiente error: \r\n\r\n20533 - "),
                 qPrintable(textos.join('\n')));
        // The clean-up also has to happen when the report fails halfway, or the parameters of the
        // failed one would go into the next.
        QVERIFY(Limpio(r.control));
    }

    void lasPlataformasNotificadas_data()
    {
        QTest::addColumn<bool>("vacios");
        QTest::newRow("con empresa y oficina") << false;
        QTest::newRow("todas y todos") << true;
    }
    void lasPlataformasNotificadas()
    {
        QFETCH(bool, vacios);
        SesionTablero s;
        ReporteDePrueba r(s.app);
        auto t = s.Tablero();
        // Yesterday, because the report needs a service with a platform notice already recorded;
        // the query further down checks that the demo has one.
        const QDate ayer = RelojSistema::Hoy().addDays(-1);
        BuscarDia(*t, ayer);
        // The heading shows an empty combo as "(Todas)", so the expected text is built by the same
        // rule from whatever the board starts with.
        const auto oTodas = [](const QString& texto) { return texto.isEmpty() ? QString("(Todas)") : texto; };
        QString empresa = oTodas(t->cmbEmpresa->currentText()), oficina = oTodas(t->cmbAgenciasTrafico->currentText());
        if (vacios) {
            // Both texts are emptied after the search with the signals blocked, so the rows and
            // the search key stay as they were and only the headings change.
            const QSignalBlocker b1(t->cmbEmpresa), b2(t->cmbAgenciasTrafico);
            t->cmbEmpresa->setEditText(QString());
            t->cmbAgenciasTrafico->setEditText(QString());
            empresa = "(Todas)";
            oficina = "(Todas)";
        }
        Vista v;
        CapturarVista(r.control, v, m_pdf.filePath("plataformas.pdf"));
        t->ImprimirReportePlataformas();
        QVERIFY(v.mostrada);
        QCOMPARE(v.archivo, QString("NotificacionPlataforma_Reporte.rpt"));
        QCOMPARE(v.parametro0, t->ConexionBusqueda);
        QVERIFY(v.maximizada);
        const QString dia = ayer.toString("dd/MM/yyyy");
        QCOMPARE(v.formulas,
                 QStringList({"fAgencia = " + Llamada::Comillas(oficina), "fFechaDesde = '" + dia + " 00:00'",
                              "fFechaHasta = '" + dia + " 23:59'", "fUsuario = 'SUPERV'",
                              "fEmpresa = " + Llamada::Comillas(empresa), "fServicio = '(Todos)'"}));
        // This report is expected to give back the file name and the destination too, besides the
        // formulas and parameters, so that the next user of the control starts from a window
        // preview with no file set.
        QVERIFY(r.control.ReportFileName.isEmpty());
        QVERIFY(Limpio(r.control));
        QCOMPARE(r.control.Destination, int(ControlReporte::crptToWindow));
        // The first notified service of that day is looked up in the database and then sought in
        // the PDF, which shows that the report has rows and not just headings.
        const QString notificado = s.Valor("SELECT s.Servicio FROM ServiciosNotificacionesPlataforma n JOIN Servicios "
                                           "s ON s.ServicioId = n.ServicioId "
                                           "WHERE s.Empresa = 'ZOL' AND date(s.Fecha) = '" +
                                           ayer.toString(Qt::ISODate) + "' ORDER BY s.Fecha LIMIT 1");
        QVERIFY2(!notificado.isEmpty(), "The demo has no ZOL service of yesterday notified to the platform");
        VerificarTextos(v.texto, {"Reporte de Plataformas Notificadas", "Empresa: " + empresa,
                                  "Oficina de tráfico: " + oficina, "Desde " + dia + " 00:00 hasta " + dia + " 23:59",
                                  "Servicio: (Todos)", "Ingreso", "Egreso", notificado, "Total de avisos"});
    }

    void elInformeRG551ListaLosConductores()
    {
        SesionTablero s;
        auto t = s.Tablero();
        const QDate hoy = RelojSistema::Hoy();
        BuscarDia(*t, hoy);
        // A row with a second driver is needed so that both names can be looked for; with one
        // driver the "Conductor 2" part would prove nothing.
        QVERIFY(Enfocar(*t, "Chofer2", [](const QString& v) { return !v.isEmpty(); }));
        const QString chofer1 = t->dxDBGrid1->ValorEnfocado("Chofer1").value_or(QString());
        const QString chofer2 = t->dxDBGrid1->ValorEnfocado("Chofer2").value_or(QString());
        const QString codigo = t->dxDBGrid1->ValorEnfocado("Codigo").value_or(QString());
        Vista v;
        // This report is printed on the board's own control and not on the registered one, so the
        // test needs no ReporteDePrueba.
        CapturarVista(t->cryReporte551, v, m_pdf.filePath("rg551.pdf"));
        t->ImprimirInformeRG551();
        QVERIFY2(v.mostrada, qPrintable(Pruebas::TextosMostrados().join('\n')));
        QCOMPARE(v.archivo, QString("Informe_Conductores_Resolucion551_4.rpt"));
        QVERIFY(!v.parametro0.isEmpty());
        // Unlike the listing, this report travels with a procedure parameter alone and sets no
        // formula.
        QVERIFY(v.formulas.isEmpty());
        QVERIFY(v.maximizada);
        // The slots stay until the next driver report clears them.
        QCOMPARE(t->cryReporte551.StoredProcParam[0], v.parametro0);
        VerificarTextos(v.texto, {"Informe de Conductores - Resolución 551/2014", "Servicio " + codigo, "Conductor 1",
                                  "Conductor 2", chofer1, chofer2});

        // Without drivers, or off line, no report.
        BuscarDia(*t, hoy.addDays(20));
        // Twenty days ahead the demo still has services without a first driver. The focus goes to
        // one of them, since the command works on the focused row.
        QVERIFY(Enfocar(*t, "Chofer1", [](const QString& v) { return v.isEmpty(); }));
        Pruebas::LimpiarGanchos();
        t->ImprimirInformeRG551();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"No hay conductor asignado para el servicio"}));
        // Off-line services come up only with this switch on, so it is set before the search that
        // has to find one.
        t->chkFueraLinea->setChecked(true);
        BuscarDia(*t, hoy.addDays(-1));
        QVERIFY(Enfocar(*t, "HD_Est", [](const QString& v) { return v == u"FL"; }));
        Pruebas::LimpiarGanchos();
        t->ImprimirInformeRG551();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"No se puede mostrar la hoja de ruta de un servicio fuera de línea"}));
    }

    void laHojaDeRutaOfreceElInformeSegunElParametro_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<bool>("derecho");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<bool>("informe");
        QTest::newRow("ZOL, si") << "ZOL" << true << int(vb::vbYes) << true << true;
        QTest::newRow("ZOL, no") << "ZOL" << true << int(vb::vbNo) << true << false;
        // The scripted answer is yes on purpose: with the right removed no question may appear, so
        // the answer must go unused and no driver report may open. The RPA row does the same with
        // the parameter off.
        QTest::newRow("ZOL sin el derecho") << "ZOL" << false << int(vb::vbYes) << false << false;
        QTest::newRow("RPA con el parametro apagado") << "RPA" << true << int(vb::vbYes) << false << false;
    }
    void laHojaDeRutaOfreceElInformeSegunElParametro()
    {
        QFETCH(QString, empresa);
        QFETCH(bool, derecho);
        QFETCH(int, respuesta);
        QFETCH(bool, pregunta);
        QFETCH(bool, informe);
        SesionTablero s;
        ReporteDePrueba r(s.app);
        // Written before the board is created, with a route sheet line for each of the two
        // companies the rows use.
        Pruebas::EscribirArchivo(s.programa.filePath("Reportes.Zolm"),
                                 "ZOL, 1, Hoja de Ruta, 0, 5, T, 0\r\nRPA, 1, Hoja de Ruta, 0, 5, T, 0\r\n");
        auto t = s.Tablero();
        if (!derecho)
            t->Derechos->Fijar("cmdImprimirInformeRG551", false);
        t->cmbEmpresa->SetText(empresa);
        BuscarDia(*t, RelojSistema::Hoy());
        QVERIFY(Enfocar(*t, "Chofer1", [](const QString& v) { return !v.isEmpty(); }));
        Vista hoja, rg551;
        // Two previews are scripted for the same dialog class and are told apart only by their
        // order, so the sheet comes first because it prints first. When no driver report follows,
        // the second script never runs and rg551.mostrada stays false.
        CapturarVista(r.control, hoja, m_pdf.filePath("hoja.pdf"));
        CapturarVista(t->cryReporte551, rg551, m_pdf.filePath("hoja551.pdf"));
        // The answer has to be in place before the command, which asks its question while it runs.
        Plataforma::GanchoMensajes::Responder(respuesta);
        t->ImprimirHojaRutaServicio();
        QVERIFY(hoja.mostrada);
        // The demo's RPA prints the sheet with its header comment.
        QCOMPARE(hoja.archivo, QString(empresa == "RPA" ? "HojaRutaGenericaCabecera.rpt" : "HojaRutaGenerica.rpt"));
        VerificarTextos(hoja.texto, {"Hoja de Ruta", t->dxDBGrid1->ValorEnfocado("Codigo").value_or(QString())});
        const auto& mostrados = Plataforma::GanchoMensajes::Mostrados();
        // The question must be the only message: one box when the right and the parameter allow
        // it, none otherwise. The size is compared before mostrados[0] is read, since the list may
        // be empty.
        QCOMPARE(mostrados.size(), pregunta ? 1 : 0);
        if (pregunta) {
            QCOMPARE(mostrados[0].texto, QString("Desea imprimir el informe RG 551?"));
            QCOMPARE(mostrados[0].titulo, QString("Informe RG 551"));
            QCOMPARE(mostrados[0].botones, vb::vbYesNo);
            QCOMPARE(mostrados[0].icono, vb::vbQuestion);
        }
        QCOMPARE(rg551.mostrada, informe);
        if (informe)
            VerificarTextos(rg551.texto, {"Conductor 1", t->dxDBGrid1->ValorEnfocado("Chofer1").value_or(QString())});
    }

    // Each row pairs a command with the dialog it opens and the names it writes, in order. The
    // names are compared as they stand, "FechaHaste" and "oCrystalReport" included, so correcting
    // a spelling on one side alone breaks the match with the dialog.
    void losDialogosRecibenSusPropiedadesEnOrden_data()
    {
        QTest::addColumn<PasoTablero>("comando");
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QStringList>("propiedades");
        QTest::newRow("libres") << Paso(&frmServiciosEnVenta::InformeLibres) << "frmServiciosDemanda"
                                << QStringList{"Empresa", "ObjetoCrystal"};
        QTest::newRow("stock") << Paso(&frmServiciosEnVenta::InformeStock) << "frmStock"
                               << QStringList{"apl",           "ObjetoCrystal", "Empresa", "Dia",          "Hora",
                                              "Servicio",      "Agencia",       "Origen",  "OrigenNombre", "Destino",
                                              "DestinoNombre", "Calidad",       "Fecha",   "Opcion"};
        QTest::newRow("ocupacion") << Paso(&frmServiciosEnVenta::InformeOcupacionParadas)
                                   << "frmServiciosParadasOcupacion" << QStringList{"Empresa", "Servicio", "Fecha"};
        QTest::newRow("auditoria") << Paso(&frmServiciosEnVenta::InformeAuditoriaCambios)
                                   << "frmServiciosInformesControl" << QStringList{"Empresa", "ObjetoCrystal"};
        QTest::newRow("hoja de ruta") << Paso(&frmServiciosEnVenta::ComentariosHojaRuta) << "frmServiciosComentarios"
                                      << QStringList{"apl",  "Empresa", "Servicio", "Agencia", "AgenciaDescripcion",
                                                     "Fecha"};
        QTest::newRow("embarque") << Paso(&frmServiciosEnVenta::ComentariosBoletosEmbarque)
                                  << "frmParadasBoletosComentarios" << QStringList{"Empresa"};
        QTest::newRow("desembarque") << Paso(&frmServiciosEnVenta::ComentariosBoletosDesembarque)
                                     << "frmServiciosComBoletos" << QStringList{"Empresa", "FechaDesde", "FechaHasta"};
        QTest::newRow("todos los boletos")
            << Paso(&frmServiciosEnVenta::ComentariosBoletosTodos) << "frmBoletoComentario" << QStringList{"Empresa"};
        QTest::newRow("paradas por transportista") << Paso(&frmServiciosEnVenta::ComentariosParadasTransportista)
                                                   << "frmParadasTranspComentBoletos" << QStringList{"Empresa"};
        QTest::newRow("condiciones") << Paso(&frmServiciosEnVenta::CondicionesLegales)
                                     << "frmBoletosRutinasCondicionesLegales"
                                     << QStringList{"Empresa", "TipoDeOperacion"};
        QTest::newRow("inhabilitar") << Paso(&frmServiciosEnVenta::InhabilitarParadas)
                                     << "frmServiciosInhabilitarPNuevo" << QStringList{"Empresa", "Servicio", "Fecha"};
        QTest::newRow("plataforma") << Paso(&frmServiciosEnVenta::NotificarPlataforma)
                                    << "frmServiciosPlataformaNotificacion"
                                    << QStringList{"Empresa", "Servicio", "Fecha", "FechaDMA"};
        QTest::newRow("parametros embarcados") << Paso(&frmServiciosEnVenta::ParametrosEmbarcados)
                                               << "frmBoletosEmbarcadosParametros" << QStringList{"Empresa"};
        QTest::newRow("informe embarcados")
            << Paso(&frmServiciosEnVenta::InformeEmbarcados) << "frmServiciosInformesEmbarcados"
            << QStringList{"Empresa", "DescEmpresa", "FechaDesde", "FechaHaste", "oCrystalReport"};
        QTest::newRow("lista PBA") << Paso(&frmServiciosEnVenta::ExportarListaPasajerosPBA)
                                   << "frmListasPasajerosPBA_Exportar" << QStringList{"Empresa", "Conexion"};
        QTest::newRow("eventos") << Paso(&frmServiciosEnVenta::RegistrarEventosViajesEspeciales)
                                 << "frmViajesEspecialesContratoServiciosEventos"
                                 << QStringList{"EmpresaCodigo", "EmpresaNombre", "ObjetoCrystal"};
    }
    void losDialogosRecibenSusPropiedadesEnOrden()
    {
        QFETCH(PasoTablero, comando);
        QFETCH(QString, clase);
        QFETCH(QStringList, propiedades);
        SesionTablero s;
        ReporteDePrueba r(s.app);
        auto t = s.Tablero();
        // Three days ahead gives services that have not left yet, and the row in state AC passes
        // the guards on off-line, deleted and empty services that several of these commands have.
        BuscarDia(*t, RelojSistema::Hoy().addDays(3));
        QVERIFY(Enfocar(*t, "HD_Est", [](const QString& v) { return v == u"AC"; }));
        comando(*t);
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('\n')));
        const auto& aperturas = VentanaPendiente::Aperturas();
        // Checked before the list is indexed; two openings would mean that the command also set
        // off another dialog.
        QCOMPARE(aperturas.size(), 1);
        QCOMPARE(aperturas[0].Clase, clase);
        QCOMPARE(Nombres(aperturas[0]), propiedades);
        QVERIFY(aperturas[0].Mostrada);
        // The names alone would not show which control was handed over. The pointer must be the
        // registered control of the main window, so that the dialog prints on it and not on the
        // board's own.
        for (const auto& [nombre, valor] : aperturas[0].Propiedades)
            if (nombre == u"ObjetoCrystal" || nombre == u"oCrystalReport")
                QCOMPARE(valor.value<QObject*>(), &r.control);
    }

    void lasFechasDeLosDialogosSeEscribenComoPiden()
    {
        SesionTablero s;
        ReporteDePrueba r(s.app);
        auto t = s.Tablero();
        // With 3 April both the day and the month are valid in either position, and they differ,
        // so 03/04 and 04/03 are both dates and only the written order tells the formats apart. A
        // day above 12 or an equal pair such as 4 April would show less.
        const QDate dia(RelojSistema::Hoy().year(), 4, 3);
        // A service moved to 3 April 07:05 and chosen on the board: that day's
        // demo may hold earlier departures.
        const QString id = s.Valor("SELECT min(ServicioId) FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC'");
        s.Sql("UPDATE Servicios SET Fecha = '" + QString::number(dia.year()) + "-04-03 07:05:00' WHERE ServicioId = " + id);
        BuscarDia(*t, dia);
        // The row is chosen by its identifier and not by position, because the moved service need
        // not be the first of that day. The cell is trimmed before it is compared.
        QVERIFY(Enfocar(*t, "ID", [&](const QString& v) { return v.trimmed() == id; }));
        t->NotificarPlataforma();
        t->ComentariosHojaRuta();
        const auto& a = VentanaPendiente::Aperturas();
        QCOMPARE(a.size(), 2);
        // Positions 2 and 3 of the platform dialog are Fecha and FechaDMA, and both are written
        // day first: 03/04.
        QCOMPARE(a[0].Propiedades[2].second.toString(), "03/04/" + QString::number(dia.year()) + " 07:05");
        QCOMPARE(a[0].Propiedades[3].second.toString(), "03/04/" + QString::number(dia.year()) + " 07:05");
        // Position 5 of the route sheet comments is their Fecha, written month first: the same
        // departure reads 04/03 here. Unifying the two formats would turn 3 April into 4 March for
        // one of the dialogs.
        QCOMPARE(a[1].Propiedades[5].second.toString(), "04/03/" + QString::number(dia.year()) + " 07:05");
    }

    // The column busca tells whether a new search must follow. The dialogs for comments and for
    // stops search again only when Exito comes back true; false or no answer leaves the board as
    // it is. The platform dialog is followed by a search even without an answer.
    void losDialogosQueEscribenExitoBuscanDeNuevo_data()
    {
        QTest::addColumn<PasoTablero>("comando");
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QVariantMap>("respuesta");
        QTest::addColumn<bool>("busca");
        QTest::newRow("comentarios guardados") << Paso(&frmServiciosEnVenta::ComentariosHojaRuta)
                                               << "frmServiciosComentarios" << QVariantMap{{"Exito", true}} << true;
        QTest::newRow("comentarios sin guardar") << Paso(&frmServiciosEnVenta::ComentariosHojaRuta)
                                                 << "frmServiciosComentarios" << QVariantMap{{"Exito", false}} << false;
        QTest::newRow("paradas inhabilitadas")
            << Paso(&frmServiciosEnVenta::InhabilitarParadas) << "frmServiciosInhabilitarPNuevo"
            << QVariantMap{{"Exito", true}} << true;
        QTest::newRow("inhabilitar cancelado") << Paso(&frmServiciosEnVenta::InhabilitarParadas)
                                               << "frmServiciosInhabilitarPNuevo" << QVariantMap{} << false;
        QTest::newRow("plataforma, aunque se cancele") << Paso(&frmServiciosEnVenta::NotificarPlataforma)
                                                       << "frmServiciosPlataformaNotificacion" << QVariantMap{} << true;
    }
    void losDialogosQueEscribenExitoBuscanDeNuevo()
    {
        QFETCH(PasoTablero, comando);
        QFETCH(QString, clase);
        QFETCH(QVariantMap, respuesta);
        QFETCH(bool, busca);
        SesionTablero s;
        auto t = s.Tablero();
        BuscarDia(*t, RelojSistema::Hoy().addDays(3));
        QVERIFY(Enfocar(*t, "HD_Est", [](const QString& v) { return v == u"AC"; }));
        // Each search gets a new key, so comparing it before and after the command shows whether
        // the board searched again, with no need to look at the rows.
        const QString conexion = t->ConexionBusqueda;
        // The scripted values are what the dialog leaves behind when it closes; they must be
        // registered under its class name before the command opens it.
        VentanaPendiente::Responder(clase, respuesta);
        comando(*t);
        QCOMPARE(VentanaPendiente::Aperturas().size(), 1);
        QCOMPARE(t->ConexionBusqueda != conexion, busca);
    }

    void lasCondicionesLosEventosYLaAuditoriaSinBusqueda()
    {
        SesionTablero s;
        ReporteDePrueba r(s.app);
        auto t = s.Tablero();
        // Before any search: the change audit, and the legal conditions to consult only.
        t->Derechos->Fijar("cmdModificarTiposTarifa", false);
        // The four openings are read back by position, so the order of these calls matters: audit,
        // conditions with a company, conditions without one, and events.
        t->InformeAuditoriaCambios();
        t->CondicionesLegales();
        {
            const QSignalBlocker b(t->cmbEmpresa);
            // Here an empty company is allowed: the legal conditions open with an empty Empresa,
            // while other commands refuse in that state.
            t->cmbEmpresa->setEditText(QString());
        }
        t->CondicionesLegales();
        t->RegistrarEventosViajesEspeciales();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('\n')));
        const auto& a = VentanaPendiente::Aperturas();
        QCOMPARE(a.size(), 4);
        QCOMPARE(a[0].Clase, QString("frmServiciosInformesControl"));
        // With the right to change fare types removed, the type of operation is written as "C".
        QCOMPARE(a[1].Propiedades[1].second.toString(), QString("C"));
        QCOMPARE(a[2].Propiedades[0].second.toString(), QString());
        // The events dialog still gets ZOL as code and as name although the combo's text is blank
        // by now, so neither value comes from that text. The name is trimmed because it may carry
        // padding.
        QCOMPARE(a[3].Propiedades[0].second.toString(), QString("ZOL"));
        QCOMPARE(a[3].Propiedades[1].second.toString().trimmed(), QString("ZOL"));
    }

    void lasGuardasRechazanConSusTextos_data()
    {
        QTest::addColumn<PasoTablero>("comando");
        QTest::addColumn<QString>(
            "preparar"); // "sin empresa", "FL", "VL", "SE", "sin fechas", "rango", "cerrado", "futuro", "nacional"
        QTest::addColumn<QString>("texto");
        const QString empresa = "Debe seleccionar una empresa para acceder a esta opción";
        QTest::newRow("libres sin empresa") << Paso(&frmServiciosEnVenta::InformeLibres) << "sin empresa" << empresa;
        QTest::newRow("auditoria sin empresa")
            << Paso(&frmServiciosEnVenta::InformeAuditoriaCambios) << "sin empresa" << empresa;
        // A text typed into the combo that matches no entry of the list counts as no company and
        // gets the same refusal as an empty one.
        QTest::newRow("embarque, empresa fuera de la lista")
            << Paso(&frmServiciosEnVenta::ComentariosBoletosEmbarque) << "otra empresa" << empresa;
        QTest::newRow("PBA sin empresa") << Paso(&frmServiciosEnVenta::ExportarListaPasajerosPBA) << "sin empresa"
                                         << "Se debe seleccionar una empresa";
        QTest::newRow("ocupacion fuera de linea")
            << Paso(&frmServiciosEnVenta::InformeOcupacionParadas) << "FL"
            << "No se puede consultar ocupación de Paradas sobre un servicio fuera de línea";
        QTest::newRow("comentarios eliminado") << Paso(&frmServiciosEnVenta::ComentariosHojaRuta) << "SE"
                                               << "No se puede realizar esta operación con servicios eliminados";
        QTest::newRow("inhabilitar vacio") << Paso(&frmServiciosEnVenta::InhabilitarParadas) << "VL"
                                           << "No se pueden inhabilitar paradas de un servicio vacío de línea";
        QTest::newRow("embarcados vacio") << Paso(&frmServiciosEnVenta::ProcesarEmbarcados) << "VL"
                                          << "No se puede procesar embarcados sobre un servicio vacío de línea";
        // Uses a lowercase mark, so the guard has to recognise the closed state whatever the case
        // of the letter.
        QTest::newRow("embarcados cerrado en minuscula") << Paso(&frmServiciosEnVenta::ProcesarEmbarcados) << "cerrado"
                                                         << "El Servicio esta Cerrado para la carga de Embarcados";
        QTest::newRow("embarcados sin llegar")
            << Paso(&frmServiciosEnVenta::ProcesarEmbarcados) << "futuro"
            << "El servicio todavía no llegó a destino: no se pueden procesar sus embarcados";
        QTest::newRow("no internacional") << Paso(&frmServiciosEnVenta::ListaPasajerosInternacionales) << "nacional"
                                          << "El servicio seleccionado no es internacional";
        QTest::newRow("desembarque sin fechas")
            << Paso(&frmServiciosEnVenta::ComentariosBoletosDesembarque) << "sin fechas"
            << "Debe seleccionar un periodo entre Fechas";
        QTest::newRow("informe embarcados al reves") << Paso(&frmServiciosEnVenta::InformeEmbarcados) << "rango"
                                                     << "El rango fecha desde-hasta está mal definido.";
    }
    // Runs in three stages whose order matters: a normal search that gives rows, the change that
    // makes the guard trip, and the command. Breaking the filters before the search would leave no
    // row to focus.
    void lasGuardasRechazanConSusTextos()
    {
        QFETCH(PasoTablero, comando);
        QFETCH(QString, preparar);
        QFETCH(QString, texto);
        SesionTablero s;
        ReporteDePrueba r(s.app);
        auto t = s.Tablero();
        const QDate hoy = RelojSistema::Hoy();
        // Deleted services are listed under the off-line switch as well, so FL and SE share it and
        // are told apart by the state of the focused row.
        if (preparar == u"FL" || preparar == u"SE")
            t->chkFueraLinea->setChecked(true);
        if (preparar == u"VL")
            t->chkVaciosDeLinea->setChecked(true);
        // Off-line services of ZOL run on odd days, deleted ones among them; empty runs on even days.
        const int dia = preparar == u"futuro" || preparar == u"nacional" ? 3
                        : preparar == u"FL"                              ? -1
                        : preparar == u"SE"                              ? 1
                                                                         : -2;
        // The offset picks a day that has the wanted service: -1 for FL, 1 for SE, 3 for "futuro"
        // and "nacional", and -2 for the rest. For a closed service -2 also matters because it has
        // already run.
        BuscarDia(*t, hoy.addDays(dia));
        // The three state codes double as the state to focus. The other preparations work on an
        // ordinary active service, so that no other guard answers first.
        const QString estado = preparar == u"FL" || preparar == u"SE" || preparar == u"VL" ? preparar : QString("AC");
        QVERIFY2(Enfocar(*t, "HD_Est", [&](const QString& v) { return v == estado; }), qPrintable(estado));
        if (preparar == u"cerrado") {
            // The grid's data is copied cell by cell, row by row in column order, and only HD_EMB
            // of the focused row becomes "c". The database is not touched, so the guard must be
            // reading the grid.
            TablaTexto datos = t->dxDBGrid1->Datos();
            const int fila = t->dxDBGrid1->FilaDatosEnfocada();
            TablaTexto nueva(datos.Nombres());
            for (int f = 0; f < datos.Filas(); ++f)
                for (int c = 0; c < datos.Columnas(); ++c)
                    nueva.Agregar(f == fila && datos.Nombres()[c] == u"HD_EMB" ? QStringView(u"c") : datos.Valor(f, c));
            t->dxDBGrid1->FijarDatos(std::move(nueva));
            // Replacing the data does not have to keep the focus, so the same row is focused again
            // before the command runs on it.
            t->dxDBGrid1->EnfocarFilaDatos(fila);
        }
        if (preparar == u"sin empresa") {
            const QSignalBlocker b(t->cmbEmpresa);
            t->cmbEmpresa->setEditText(QString());
        }
        if (preparar == u"otra empresa") {
            const QSignalBlocker b(t->cmbEmpresa);
            t->cmbEmpresa->setEditText("XYZ Otra");
        }
        if (preparar == u"sin fechas") {
            // Clearing one end is enough: a period needs both dates.
            t->Te_fec_desde->setText(QString());
        }
        if (preparar == u"rango") {
            // Both dates are the same day after BuscarDia, so the hours alone turn the range
            // round: from 23:30 to 23:00 it ends half an hour before it starts. Comparing only the
            // dates would accept it.
            t->txtHoraDesde->SetValue("23:30");
            t->txtHoraHasta->SetValue("23:00");
        }
        // Messages from the search or the preparation must not count, since the next check expects
        // exactly one text.
        Pruebas::LimpiarGanchos();
        comando(*t);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({texto}));
        // A refusal has to stop the command: showing the text and opening the dialog anyway would
        // pass the check above but not this one.
        QVERIFY(VentanaPendiente::Aperturas().isEmpty());
    }

    void losEmbarcadosDeUnServicioCumplidoYLaListaInternacionalAbren()
    {
        SesionTablero s;
        ReporteDePrueba r(s.app);
        auto t = s.Tablero();
        // Two days back, so the service has reached its destination and the guard on services
        // still under way lets it through.
        BuscarDia(*t, RelojSistema::Hoy().addDays(-2));
        // Boarding closed for every service that left: open one again.
        const QString codigo = t->dxDBGrid1->Valor(0, "Codigo").value_or(QString());
        s.Sql("UPDATE Servicios SET Embarque = 'A' WHERE Empresa = 'ZOL' AND Servicio = '" + codigo +
              "' AND date(Fecha) = '" + RelojSistema::Hoy().addDays(-2).toString(Qt::ISODate) + "'");
        // The grid still holds the old boarding mark, so the search is repeated after the update.
        // The focus is then set again on the first row, the one whose code was changed.
        t->BuscarServicios();
        t->dxDBGrid1->EnfocarFilaDatos(0);
        // A stop abroad makes the service international.
        s.Sql("UPDATE Paradas SET Pais = 'Chile' WHERE Parada = (SELECT rp.Parada FROM Servicios x JOIN "
              "RecorridosParadas rp ON "
              "rp.Recorrido = x.Recorrido WHERE x.Empresa = 'ZOL' AND x.Servicio = '" +
              codigo + "' ORDER BY rp.Orden DESC LIMIT 1)");
        // The country was changed after the last search, so the command for the international list
        // must find it without the grid being refreshed.
        t->ProcesarEmbarcados();
        t->ListaPasajerosInternacionales();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('\n')));
        const auto& a = VentanaPendiente::Aperturas();
        QCOMPARE(a.size(), 2);
        QCOMPARE(a[0].Clase, QString("frmBoletosEmbarcados"));
        QCOMPARE(Nombres(a[0]), QStringList({"Empresa", "Servicio", "Fecha", "Programa", "oCrystalReport"}));
        QCOMPARE(a[1].Clase, QString("frmServiciosPasajerosInt"));
        QCOMPARE(Nombres(a[1]), QStringList({"AplicacionExistente", "PermisoPasajerosInt", "PermisoAgregarPasajeroInt",
                                             "ObjetoCrystal", "Empresa", "Servicio", "Fecha"}));
        // Position 6 is Fecha, written month first as in the route sheet comments. The expected
        // text is worked out from the focused row's own date, so it does not depend on which
        // service came first.
        QCOMPARE(
            a[1].Propiedades[6].second.toString(),
            ServicioSeleccionado::LeerFechaHora(t->dxDBGrid1->ValorEnfocado("HD_FechaServicio").value_or(QString()))
                .toString("MM/dd/yyyy HH:mm"));
    }
};

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the generated moc file
// has to be included below; without it the meta-object that lists the test slots would be missing.
ZOLM_PRUEBA(PruebaTableroInformes)

#include "tst_TableroInformes.moc"
