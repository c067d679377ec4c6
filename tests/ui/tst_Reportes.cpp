// Running reports on the report control over the embedded server: the
// per-user print settings, the company's report models, the data file
// pointed at the session database, and the demo report in the preview and
// in a PDF read back.
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"

using Plataforma::ControlReporte;

// Checks how report settings, models, data files and printed output follow from a settings file in
// a temporary program folder and from rows in an embedded database. Tests of the settings write
// that file first and then search it; the index found leads on to the company's model and its
// report name. The printing tests fill a report control in a set order, clearing it, naming the
// report, pointing its data at the session and then setting parameters, and run it to a preview or
// a PDF. Expected values for the PDFs come from queries on the same database, so they follow the
// demo data. The program folder and the loaded settings are shared by the whole process, so what
// one test leaves there can reach the next.
class PruebaReportes : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;

    // Replaces the whole file, so a test sees just the lines it passed. A failed open returns from
    // this helper alone: the test is marked failed but its own body goes on.
    void EscribirSeteos(const QByteArray& texto)
    {
        QFile archivo(m_programa.filePath("Reportes.Zolm"));
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes may stay buffered until the QFile closes at the end of this scope, which comes
        // before the caller reads the settings.
        archivo.write(texto);
    }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row, so settings written by one row are
    // gone from disk before the next. The list already loaded in memory is not reset here.
    void init()
    {
        Plataforma::FijarCarpetaPrograma(m_programa.path());
        QFile::remove(m_programa.filePath("Reportes.Zolm"));
    }
    // The temporary folder is deleted along with this object, so the process must stop pointing at
    // it.
    void cleanupTestCase() { Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma()); }

    void losSeteosSeLeenDelArchivo()
    {
        // Three lines with uneven blanks. The second must come back trimmed but still in lower
        // case, and the third repeats the company and type of the first without being merged into
        // it.
        EscribirSeteos("ZOL, 1, HojaRuta, 0, 5, T, 2\r\n rpa ,3 , Manifiesto, 1, 5, L, 0\r\nZOL, 1, Otra, 0, 5, T, 3\r\n");
        QVERIFY(FuncionesVarias::CargarReportesUsuario());
        // Three settings plus the empty entry at index 0; the closing line break adds no fifth.
        QCOMPARE(FuncionesVarias::ReportesUsuario.size(), 4);
        // Settings count from 1, which leaves 0 free as the answer of a search that finds nothing.
        QCOMPARE(FuncionesVarias::ReportesUsuario[0], QStringList());
        QCOMPARE(FuncionesVarias::ReportesUsuario[2], QStringList({"rpa", "3", "Manifiesto", "1", "5", "L", "0"}));
        QFile::remove(m_programa.filePath("Reportes.Zolm"));
        // A load that fails must also drop the three earlier settings and leave the empty entry
        // alone, or a search could still match a deleted file.
        QVERIFY(!FuncionesVarias::CargarReportesUsuario());
        QCOMPARE(FuncionesVarias::ReportesUsuario, QList<QStringList>{QStringList()});
    }

    void elSeteoSeBuscaPorEmpresaYTipo_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("mensaje");
        // Entries 1 and 3 both hold ZOL with type 1, and the lower index is expected.
        QTest::newRow("el primero gana") << "ZOL" << 1 << 1 << "";
        QTest::newRow("sin mirar mayúsculas ni blancos") << " RPA" << 3 << 2 << "";
        // ZOL has settings and type 3 has one, but it belongs to rpa: company and type must match
        // in the same entry. The text names the report type asked for.
        QTest::newRow("sin seteo") << "ZOL" << 3 << 0 << "No estableció ningún seteo para imprimir  Manifiesto Internacional";
        QTest::newRow("otra empresa") << "XYZ" << 5 << 0 << "No estableció ningún seteo para imprimir  Movimiento de Caja";
    }
    void elSeteoSeBuscaPorEmpresaYTipo()
    {
        QFETCH(QString, empresa);
        QFETCH(int, tipo);
        QFETCH(QString, mensaje);
        EscribirSeteos("ZOL, 1, HojaRuta, 0, 5, T, 2\r\nrpa, 3, Manifiesto, 1, 5, L, 0\r\nZOL, 1, Otra, 0, 5, T, 3\r\n");
        // QTEST compares with the data column of that name, which is why "indice" is not fetched
        // above.
        QTEST(FuncionesVarias::BuscarSeteoImpresion(empresa, tipo), "indice");
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }

    // The search has to read the file by itself: nothing here calls the load, and a first miss
    // must not be remembered once the file appears.
    void unArchivoQueFaltaSeLeeEnElProximoIntento()
    {
        QCOMPARE(FuncionesVarias::BuscarSeteoImpresion("ZOL", 1), 0);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No estableció ningún seteo para imprimir  Hoja de Ruta"});
        EscribirSeteos("ZOL, 1, HojaRuta, 0, 5, T, 2\r\n");
        QCOMPARE(FuncionesVarias::BuscarSeteoImpresion("ZOL", 1), 1);
    }

    void elModeloSaleDelServidor_data()
    {
        QTest::addColumn<QByteArray>("seteo");
        QTest::addColumn<QString>("reporte");
        QTest::addColumn<QString>("modelo");
        // This row and the next differ in the last field of the setting alone, 0 against 2, and
        // that is enough to change both the report and the model.
        QTest::newRow("genérico") << QByteArray("ZOL, 1, H, 0, 5, T, 0") << "HojaRutaGenerica.rpt" << "1";
        QTest::newRow("por tipo de impresora") << QByteArray("ZOL, 1, H, 0, 5, T, 2") << "HojaRutaTermica_QR.rpt" << "2";
        // The model is stored as ' 7 ' by the test below and must come out as "7".
        QTest::newRow("modelo con blancos") << QByteArray("ZZM, 1, H, 0, 5, T, 0") << "HojaRutaMirn.rpt" << "7";
        QTest::newRow("sin modelo") << QByteArray("ZZN, 1, H, 0, 5, T, 0") << "" << "";
    }
    void elModeloSaleDelServidor()
    {
        QFETCH(QByteArray, seteo);
        QFETCH(QString, reporte);
        AplicacionEnServidor a;
        // Inserted for every row, though it only matters to ZZM; ZZN is left with no model at all.
        a.Sql("INSERT INTO ReportesModelos (Empresa, ReporteID, ModeloID, Reporte) VALUES ('ZZM', 1, ' 7 ', 'HojaRutaMirn.rpt')");
        EscribirSeteos(seteo);
        // A leftover value, so that the row without a model proves the variable is emptied and not
        // just left untouched.
        FuncionesVarias::ModeloReporte = "viejo";
        // The first three characters of each setting are its company, and the type is 1 in each
        // row.
        const int indice = FuncionesVarias::BuscarSeteoImpresion(seteo.left(3), 1);
        QCOMPARE(FuncionesVarias::ObtenerModeloReporte(seteo.left(3), indice), reporte);
        QTEST(FuncionesVarias::ModeloReporte, "modelo");
        QCOMPARE(Pruebas::TextosMostrados(),
                 reporte.isEmpty() ? QStringList{"No hay ningún modelo de reporte seleccionado"} : QStringList());
    }

    void losDatosApuntanALaBaseDeLaSesion_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<bool>("mantener");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<bool>("referencia");
        const QString r = "C:\\Zolm\\Reportes_Personal_Empresa.rpt";
        QTest::newRow("sin servidor") << r << false << "" << "ZolmPrueba.dbo.Reportes_Personal_Empresa_Consulta" << false;
        // A server name of blanks counts as none. Keeping the reference is what leaves the pointer
        // set; the row above, with the same data file, expects it null.
        QTest::newRow("se mantiene") << r << true << "  " << "ZolmPrueba.dbo.Reportes_Personal_Empresa_Consulta" << true;
        QTest::newRow("otro servidor") << r << false << "OTRO" << "OTRO.ZolmPrueba.dbo.Reportes_Personal_Empresa_Consulta"
                                       << false;
        // " srv1 " equals the session's SRV1 once blanks and case are ignored, so no server goes
        // before the database name.
        QTest::newRow("el mismo servidor") << r << false << " srv1 " << "ZolmPrueba.dbo.Reportes_Personal_Empresa_Consulta"
                                           << false;
        // With no data file to redirect, the pointer stays set even though keeping it was not
        // asked for.
        QTest::newRow("sin .DBO") << "No_Existe.rpt" << false << "" << "" << true;
    }
    void losDatosApuntanALaBaseDeLaSesion()
    {
        QFETCH(QString, archivo);
        QFETCH(bool, mantener);
        QFETCH(QString, servidor);
        AplicacionEnServidor a;
        a.app.Base = "ZolmPrueba";
        a.app.Servidor = "SRV1";
        ControlReporte control;
        // The function takes the pointer by reference and may set it to null. The control itself
        // lives on here, so its data file can still be read afterwards.
        ControlReporte* referencia = &control;
        control.ReportFileName = archivo;
        FuncionesVarias::ReporteAsignarBaseDatos(referencia, mantener, servidor);
        QTEST(control.DataFiles[0], "dataFile");
        QTEST(referencia != nullptr, "referencia");
    }

    // Clearing empties the formulas, parameters and sort fields but not the report name or
    // destination, so callers must clear before they fill those lists, not after.
    void limpiarDejaLoDemas()
    {
        ControlReporte control;
        control.ReportFileName = "a.rpt";
        control.Formulas[25] = "f = 'x'";
        control.StoredProcParam[0] = "1";
        control.SortFields[10] = "+{a}";
        control.Destination = 2;
        NEEDED1::LimpiarReporte(&control);
        QCOMPARE(control.Formulas[25], QString());
        QCOMPARE(control.StoredProcParam[0], QString());
        QCOMPARE(control.SortFields[10], QString());
        QCOMPARE(control.ReportFileName, QString("a.rpt"));
        QCOMPARE(control.Destination, 2);
    }

    // The demo report as a window runs it, over the demo staff.
    void elReporteDeDemostracionSeVeYSeImprime()
    {
        AplicacionEnServidor a;
        a.app.Usuario = "PEREZ";
        // Declared before the control, so it is destroyed after it and the control never outlives
        // its data source.
        FuenteReporteAplicacion fuente(a.app);
        ControlReporte control;
        control.SetFuenteDatos(&fuente);
        ControlReporte* reporte = &control;
        NEEDED1::LimpiarReporte(reporte);
        reporte->ReportFileName = FuncionesVarias::ArchivoReporte("Reportes_Personal_Empresa.rpt");
        // Must be true: with false the pointer would come back null, and the lines below go on
        // using it.
        FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
        reporte->StoredProcParam[0] = "ZOL";
        reporte->StoredProcParam[1] = "01/01/2000";
        // The procedure takes its dates month first, while the formulas further down carry the
        // day-first text that is printed.
        reporte->StoredProcParam[2] = "12/31/2009";
        reporte->Formulas[0] = "fEmpresa = " + FuncionesVarias::EntreComillas("ZOL Zolm Bus");
        reporte->Formulas[1] = "fFechaDesde = " + FuncionesVarias::EntreComillas("01/01/2000");
        reporte->Formulas[2] = "fFechaHasta = " + FuncionesVarias::EntreComillas("31/12/2009");
        reporte->Formulas[3] = "fUsuario = " + FuncionesVarias::EntreComillas(a.app.Usuario);
        // A fixed print date makes the "03/06/2024" looked for in the PDF independent of the day
        // the test runs.
        reporte->PrintDay = 3;
        reporte->PrintMonth = 6;
        reporte->PrintYear = 2024;
        reporte->Destination = ControlReporte::crptToWindow;
        reporte->WindowState = 2;
        int paginas = 0;
        // Set up before the run, because the preview is modal and holds SetAction until it closes.
        // The count starts at 0, so a preview that never opened fails the check below.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget* w) {
            paginas = w->findChild<QPrintPreviewWidget*>()->pageCount();
        });
        QCOMPARE(reporte->SetAction(1), 0);
        QVERIFY(paginas >= 1);

        // Dates are compared as text, so a bare '2009-12-31' as upper limit would lose anyone
        // hired later that day with a time; 23:59 keeps them.
        const QString cantidad = a.servidor.ConsultarSql(
            "SELECT count(*) FROM Personal WHERE Empresa = 'ZOL' AND FechaIngreso BETWEEN '2000-01-01' AND '2009-12-31 23:59'");
        // Has no upper limit and needs none: once the count is above 0, the earliest hire since
        // 2000 falls inside the period.
        const QString primero = a.servidor.ConsultarSql(
            "SELECT Apellido || ', ' || Nombres FROM Personal WHERE Empresa = 'ZOL' AND FechaIngreso >= '2000-01-01' "
            "ORDER BY FechaIngreso, Legajo LIMIT 1");
        QVERIFY(cantidad.toInt() > 0);
        // Second run of the same control with the same parameters, so the PDF must have as many
        // pages as the preview: with 2 pages, "Página 2 de 2".
        reporte->Destination = ControlReporte::crptToFile;
        reporte->PrintFileName = m_programa.filePath("personal.pdf");
        QCOMPARE(reporte->SetAction(1), 0);
        const QString texto = Pruebas::TextoDePdf(reporte->PrintFileName);
        for (const QString& esperado :
             {QString("Personal por empresa"), QString("Empresa: ZOL Zolm Bus"), QString("Ingresos del 01/01/2000 al 31/12/2009"),
              QString("Usuario: PEREZ"), QString("ZOL - Zolm Bus"), primero, QString("Total ZOL"), QString("Total general"),
              QString("Fecha de impresión: 03/06/2024"), QString("Página %1 de %1").arg(paginas)})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1500)));
        // The word boundary stops a count of 12 from matching a printed 120.
        QVERIFY(texto.contains(QRegularExpression("Total ZOL\\s+" + cantidad + "\\b")));
        QVERIFY(!texto.contains("RPA - "));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // The demo's other route-sheet layouts (RPA's with its header, ZOL's by
    // stretches) print each stop of a demo service with its times and its
    // kilometres from the journey.
    void lasHojasDeRutaLlevanLosKilometrosDeCadaParada_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("reporte");
        QTest::addColumn<QStringList>("opciones");
        QTest::newRow("con cabecera") << "RPA" << "HojaRutaGenericaCabecera.rpt" << QStringList();
        // The four options follow company, service and date, so they land in parameters 3 to 6;
        // the row above sends only the first three.
        QTest::newRow("por tramos") << "ZOL" << "HojaRutaMirn.rpt" << QStringList{"1", "1", "1", "0"};
    }
    void lasHojasDeRutaLlevanLosKilometrosDeCadaParada()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, reporte);
        QFETCH(QStringList, opciones);
        AplicacionEnServidor a;
        a.app.Usuario = "PEREZ";
        // A service of the company whose journey has kilometres at its stops.
        const QString donde = "FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido"
                              " JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden"
                              " WHERE s.Empresa = '" + empresa + "' AND s.Estado = 'AC' AND h.Kms > 0";
        const QString id = a.servidor.ConsultarSql("SELECT s.ServicioId " + donde + " ORDER BY s.Fecha, s.Servicio LIMIT 1");
        QVERIFY2(!id.isEmpty(), qPrintable("the demo has no " + empresa + " service with kilometres on its journey"));
        // QString::arg replaces just a percent sign followed by a digit, so the %d and %H of the
        // date formats pass through untouched.
        const auto valor = [&](const QString& sql) { return a.servidor.ConsultarSql(sql.arg(id)); };
        // Gives each stop as name|kilometres|departure, the departure being the service's date
        // plus the journey's minutes: 03/06 22:30 with 120 minutes gives "04/06 00:30". A stop
        // with a null in any part is skipped by group_concat.
        const QStringList paradas = valor("SELECT group_concat(p.Descripcion || '|' || h.Kms || '|' || strftime('%d/%m %H:%M', s.Fecha,"
                                          " '+' || h.MinutosSalida || ' minutes'), ';') FROM Servicios s JOIN RecorridosParadas rp"
                                          " ON rp.Recorrido = s.Recorrido JOIN Paradas p ON p.Parada = rp.Parada JOIN RecorridosHorarios h"
                                          " ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden WHERE s.ServicioId = %1")
                                        .split(';');
        // Splitting an empty text still yields one item, so this also rules out a query that found
        // nothing.
        QVERIFY(paradas.size() >= 2);
        FuenteReporteAplicacion fuente(a.app);
        ControlReporte control;
        control.SetFuenteDatos(&fuente);
        ControlReporte* r = &control;
        NEEDED1::LimpiarReporte(r);
        r->ReportFileName = FuncionesVarias::ArchivoReporte(reporte);
        FuncionesVarias::ReporteAsignarBaseDatos(r, true, QString());
        const QStringList parametros = QStringList{empresa, valor("SELECT Servicio FROM Servicios WHERE ServicioId = %1"),
                                                   valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = %1")}
                                     + opciones;
        for (int i = 0; i < parametros.size(); ++i)
            r->StoredProcParam[i] = parametros[i];
        r->Destination = ControlReporte::crptToFile;
        r->PrintFileName = m_programa.filePath("hoja.pdf");
        QCOMPARE(r->SetAction(1), 0);
        const QStringList lineas = Pruebas::TextoDePdf(r->PrintFileName).split('\n');
        for (const QString& parada : paradas) {
            const QStringList p = parada.split('|');
            QString linea;
            for (const QString& l : lineas)
                if (l.contains(p[0]) && l.contains("Llega "))
                    linea = l.simplified();
            // Runs of blanks were collapsed above, so column spacing does not matter. A stop with
            // no line of its own leaves the text empty and fails here, showing the whole page
            // text.
            QVERIFY2(linea.contains("Sale " + p[2] + " Km " + p[1]), qPrintable(p[0] + ": " + lineas.join('\n')));
        }
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void unaLlamadaQueFallaNoImprime()
    {
        AplicacionEnServidor a;
        FuenteReporteAplicacion fuente(a.app);
        ControlReporte control;
        control.SetFuenteDatos(&fuente);
        control.ReportFileName = "Reportes_Personal_Empresa.rpt";
        control.StoredProcParam[1] = "31/31/2000";  // not a date for the procedure
        control.Destination = ControlReporte::crptToFile;
        control.PrintFileName = m_programa.filePath("no.pdf");
        QCOMPARE(control.Ejecutar(), int(ControlReporte::ErrorDatos));
        // The failed call must leave no file behind, not even an empty one.
        QVERIFY(!QFile::exists(control.PrintFileName));
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);  // the driver's message
    }

    void elManifiestoLlevaLaSalidaComoLaPideSuProcedimiento()
    {
        AplicacionEnServidor a;
        a.app.Usuario = "PEREZ";
        a.Sql("DELETE FROM ReportesModelos WHERE Empresa = 'ZOL' AND ReporteID = 3");  // the demo's own model
        a.Sql("INSERT INTO ReportesModelos (Empresa, ReporteID, ModeloID, Reporte) VALUES ('ZOL', 3, '5', 'Manifiesto.rpt')");
        // Links the call to the model inserted above: company ZOL and type 3 match both this
        // setting and that row.
        EscribirSeteos("ZOL, 3, M, 0, 5, T, 0\r\n");
        ControlReporte control;
        ControlReporte* reporte = &control;
        FuncionesVarias::ImprimirManifiestoInternacional(reporte, "ZOL", "1020", "05/09/2024 22:30", "");
        QCOMPARE(reporte, &control);
        QCOMPARE(QFileInfo(control.ReportFileName).fileName(), QString("Manifiesto.rpt"));
        QCOMPARE(control.StoredProcParam[0], QString("ZOL"));
        QCOMPARE(control.StoredProcParam[1], QString("1020"));
        // The departure goes in day first and reaches the procedure month first: 5 September
        // becomes "09/05/2024", its time unchanged.
        QCOMPARE(control.StoredProcParam[2], QString("09/05/2024 22:30"));
        // The user is not among the arguments of the call; it comes from the session.
        QCOMPARE(control.StoredProcParam[3], QString("PEREZ"));
        QCOMPARE(control.WindowState, 2);
        // There is no such report here: the control says so.
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados()[0].startsWith("Error 20504"));
    }
};
ZOLM_PRUEBA(PruebaReportes)
#include "tst_Reportes.moc"
