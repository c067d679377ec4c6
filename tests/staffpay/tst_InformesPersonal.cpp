// The per-person reports against a fresh demo database: the checks before
// printing, the report file, parameters and formulas each choice gives, and
// a concept report rendered to PDF for a driver whose name has an apostrophe.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "ConceptosDePrueba.h"
#include "Pruebas.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "staffpay/concepts/frmInformeConceptosPersonal.h"
#include "staffpay/concepts/frmPersonalHorasKmsPactados.h"

using ConceptosDePrueba::Sesion;

// Fills in the two per-person report windows in code and checks what they hand to the report
// control. Each test opens its own Sesion, loads a window with Cargar, sets choices on its public
// controls and calls Imprimir, then reads the file name, parameters and formulas back from the
// control that Reporte returns. The preview is a modal dialog opened inside Imprimir, so a test
// that expects a report must script that dialog first. serviciosCompletosYPorTramos uses no window
// and calls the report procedure directly.
class PruebaInformesPersonal : public QObject {
    Q_OBJECT

    // The report the window runs goes to a PDF instead of the preview.
    static void APdf(Plataforma::ControlReporte* reporte, const QString& pdf)
    {
        // The lambda runs later, while Imprimir has the preview open, so reporte must still exist
        // then and APdf must be called before Imprimir. It turns the same control to a file and
        // runs it again with the parameters the window has just set.
        Plataforma::GanchoModal::Guionar(QStringLiteral("QPrintPreviewDialog"), [reporte, pdf](QWidget*) {
            reporte->Destination = Plataforma::ControlReporte::crptToFile;
            reporte->PrintFileName = pdf;
            // A failed QCOMPARE returns from the lambda alone: the test is marked as failed, but
            // Imprimir and the lines after it still run.
            QCOMPARE(reporte->Ejecutar(), 0);
        });
    }
    static QString Valor(const QString& formula)
    {
        // The formula is split and joined again as name=value, so the checks don't depend on how
        // the control quotes the literal. An apostrophe in a name is then compared as plain text.
        QString nombre, valor;
        Plataforma::ControlReporte::LeerFormula(formula, &nombre, &valor);
        return nombre + QLatin1Char('=') + valor;
    }

private slots:
    void validaAntesDeImprimir()
    {
        Sesion s;
        frmInformeConceptosPersonal w;
        w.Cargar();
        QCOMPARE(w.EmpresaElegida(), QStringLiteral("ZOL Zolm Bus"));
        // The drivers are loaded at once, but the combo stays disabled until an entity is chosen.
        QVERIFY(w.cmbConductor->count() > 0 && !w.cmbConductor->isEnabled());
        QVERIFY(!w.Imprimir());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar Conductores o Auxiliares"));
        // From here each step mends one refusal and sets up the next, and last() reads the message
        // of the latest Imprimir.
        w.Entidades[0]->setChecked(true);
        // 20 May comes before 1 June, although "20/05/2026" sorts after "01/06/2026" as text. The
        // refusal therefore needs a comparison of real dates.
        w.fpFechaDesde->SetValue(QStringLiteral("01/06/2026"));
        w.fpFechaHasta->SetValue(QStringLiteral("20/05/2026"));
        QVERIFY(!w.Imprimir());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La Fecha Hasta no puede ser Menor que la Fecha Desde "));
        w.fpFechaHasta->SetValue(QString());
        QVERIFY(!w.Imprimir());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar una Fecha Hasta válida"));
        // The Hasta date is still empty here, yet the message shown last is the company's.
        w.cmbEmpresa->setEditText(QString());
        QVERIFY(!w.Imprimir());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar Una empresa Válida"));
        frmPersonalHorasKmsPactados h;
        h.Cargar();
        QVERIFY(!h.Imprimir());
        // The texts are compared exactly, with the two spaces after the first comma.
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar Conductores,  Auxiliares, o Unidades"));
    }

    void informeDeConceptosDeUnConductorConApostrofeAPdf()
    {
        Sesion s;
        const QString legajo = s.Valor(QStringLiteral(
            "SELECT c.Legajo FROM Conceptos_Servicios_Personal c JOIN Personal p ON p.Legajo = c.Legajo"
            " WHERE c.Empresa = 'ZOL' AND p.Funcion = 'Conductor' ORDER BY c.Fecha LIMIT 1"));
        QVERIFY2(!legajo.isEmpty(), "The demo has no ZOL service concept of a driver");
        // The doubled quote is SQL for one apostrophe. The update has to come before Cargar,
        // because the combo takes the name from the database when the window loads.
        s.Sql(QStringLiteral("UPDATE Personal SET Apellido = 'O''Brien', Nombres = 'Sean' WHERE Legajo = ") + legajo);
        const QString dia = s.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y', min(Fecha)) FROM Conceptos_Servicios_Personal WHERE Legajo = ") + legajo);
        frmInformeConceptosPersonal w;
        w.Cargar();
        w.Entidades[0]->setChecked(true);
        // The combo items begin with the legajo and go on with the name, so the search is by
        // prefix. findText gives -1 when nothing matches.
        const int item = w.cmbConductor->findText(legajo, Qt::MatchStartsWith);
        QVERIFY(item >= 0);
        w.cmbConductor->setCurrentIndex(item);
        // Picking one driver must leave the box for all of them unticked, since parameter 4 below
        // has to carry this legajo.
        QVERIFY(!w.chkConductoresTodos->isChecked());
        w.fpFechaDesde->SetValue(dia);
        w.fpFechaHasta->SetValue(dia);
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(QStringLiteral("conceptos.pdf"));
        APdf(w.Reporte(), pdf);
        QVERIFY(w.Imprimir());
        Plataforma::ControlReporte* r = w.Reporte();
        QVERIFY(r->ReportFileName.endsWith(QStringLiteral("Conceptos_Personal_Detallado.rpt")));
        // The code and the name of "ZOL Zolm Bus" part ways: the procedure gets ZOL, and the
        // fEmpresa formula gets Zolm Bus. The single day is widened to run from 00:00 to 23:59, so
        // concepts at any hour of it are inside the range.
        QCOMPARE(QStringList({r->StoredProcParam[0], r->StoredProcParam[1], r->StoredProcParam[2], r->StoredProcParam[3],
                              r->StoredProcParam[4], r->StoredProcParam[5]}),
                 QStringList({"ZOL", dia + " 00:00", dia + " 23:59", "CO", legajo, "D"}));
        QCOMPARE(Valor(r->Formulas[4]), QStringLiteral("fPersonal=") + w.cmbConductor->currentText());
        QVERIFY(Valor(r->Formulas[4]).contains(QStringLiteral("O'Brien, Sean")));
        QCOMPARE(Valor(r->Formulas[0]), QStringLiteral("fEmpresa=Zolm Bus"));
        QCOMPARE(Valor(r->Formulas[5]), QStringLiteral("fServicio=Completo"));
        QCOMPARE(Valor(r->Formulas[6]), QStringLiteral("fTitulo=Conceptos"));
        // QFile gives size 0 for a file that doesn't exist, so this also fails when no PDF was
        // written. The check must run before carpeta goes out of scope and deletes its folder.
        QVERIFY(QFile(pdf).size() > 1000);
    }

    void horasYKilometrosPorUnidadOTodos_data()
    {
        // The first three columns are indexes into the window's Entidades, Servicio and Pactados
        // buttons, not codes. The codes they lead to stand in parametros: entity 0, 1 or 2 gives
        // CO, AZ or UN.
        QTest::addColumn<int>("entidad");
        QTest::addColumn<int>("servicio");
        QTest::addColumn<int>("pactado");
        QTest::addColumn<bool>("resumen");
        QTest::addColumn<bool>("conceptos");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QStringList>("parametros");
        QTest::newRow("conductores, detalle") << 0 << 0 << 0 << false << false << "Servicios_Info_HrsKms.rpt"
                                              << QStringList{"CO", " ", "KR", "D", "C"};
        // Service 2 goes with attendants here because that choice disables the units option, as
        // ambosDeshabilitaUnidades shows.
        QTest::newRow("auxiliares, ambos, resumen con conceptos") << 1 << 2 << 3 << true << true
                                                                  << "Servicios_Info_Resu_HrsKms_Conceptos.rpt"
                                                                  << QStringList{"AZ", " ", "HP", "R", "A"};
        // The word "chasis" is a marker. The test replaces it with a chassis read from the
        // database before comparing.
        QTest::newRow("una unidad, kms pactados") << 2 << 0 << 1 << false << true << "Servicios_Info_HrsKms_Conceptos.rpt"
                                                  << QStringList{"UN", "chasis", "KP", "D", "C"};
    }
    void horasYKilometrosPorUnidadOTodos()
    {
        QFETCH(int, entidad);
        QFETCH(int, servicio);
        QFETCH(int, pactado);
        QFETCH(bool, resumen);
        QFETCH(bool, conceptos);
        QFETCH(QString, archivo);
        QFETCH(QStringList, parametros);
        Sesion s;
        frmPersonalHorasKmsPactados w;
        w.Cargar();
        w.Servicio[servicio]->setChecked(true);
        w.Entidades[entidad]->setChecked(true);
        w.Pactados[pactado]->setChecked(true);
        w.Muestra[resumen ? 1 : 0]->setChecked(true);
        w.chkIncluirConceptos->setChecked(conceptos);
        if (entidad == 2) {
            // Item 0 and the query below must name the same bus, so this relies on the combo
            // listing the units by Interno.
            w.cmbUnidad->setCurrentIndex(0);
            parametros[1] = s.Valor(QStringLiteral("SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' ORDER BY Interno LIMIT 1"));
        } else {
            (entidad == 0 ? w.chkConductoresTodos : w.chkAzafatasTodas)->setChecked(true);
        }
        // Showing the report runs its procedure: every choice gives one the definition reads.
        Plataforma::GanchoModal::Guionar(QStringLiteral("QPrintPreviewDialog"), [](QWidget* v) { v->close(); });
        QVERIFY(w.Imprimir());
        Plataforma::ControlReporte* r = w.Reporte();
        QCOMPARE(r->LastErrorNumber, 0);
        QVERIFY2(r->ReportFileName.endsWith(archivo), qPrintable(r->ReportFileName));
        // The order from index 3 on is that of the direct call in serviciosCompletosYPorTramos:
        // entity, one person or chassis, agreed figure, detail or summary, service type. A single
        // space in the second place means no one in particular.
        QCOMPARE(QStringList({r->StoredProcParam[3], r->StoredProcParam[4], r->StoredProcParam[5], r->StoredProcParam[6],
                              r->StoredProcParam[7]}),
                 parametros);
        if (entidad == 2)
            QCOMPARE(Valor(r->Formulas[4]), QStringLiteral("fPersonal=") + w.cmbUnidad->itemText(0));
        else
            QCOMPARE(Valor(r->Formulas[4]), QStringLiteral("fPersonal=Todos"));
    }

    // A crew member on every stage of a service counts for complete services;
    // one on some stages only (the second drivers changed mid-journey) for
    // services by sections.
    void serviciosCompletosYPorTramos()
    {
        Sesion s;
        const QString desde = RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy"));
        const QString hasta = RelojSistema::Hoy().addDays(3).toString(QStringLiteral("dd/MM/yyyy"));
        // Runs the procedure for one service type and gathers the distinct service numbers from
        // its result sets.
        const auto servicios = [&](const char* tipo) {
            QSet<QString> vistos;
            ClsAplicacion& app = s.app;
            app.ConsultarSQLMR(false,
                               Llamada(QStringLiteral("Servicios_Info_HrsKms_Reporte"))
                                   .Texto(QStringLiteral("ZOL")).Texto(desde + QStringLiteral(" 00:00")).Texto(hasta + QStringLiteral(" 23:59"))
                                   .Texto(QStringLiteral("CO")).Texto(QStringLiteral(" ")).Texto(QStringLiteral("KR"))
                                   .Texto(QStringLiteral("D")).Texto(QString::fromLatin1(tipo)),
                               false);
            // The call can return several result sets, and one without a Servicio column is passed
            // over. The current set is read before the next is asked for, because
            // Sentencia::Pendiente moves on to the following one.
            for (;;) {
                if (app.VectorNombres().contains(QStringLiteral("Servicio")))
                    for (int r = 1; r <= app.cantidad(); ++r, app.MoveNext())
                        vistos << app.Campo(QStringLiteral("Servicio")).trimmed();
                if (!app.HayMasResultados())
                    break;
                app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
            }
            return vistos;
        };
        const QSet<QString> completos = servicios("C");
        QSet<QString> tramos = servicios("I");
        QVERIFY2(completos.contains(QStringLiteral("1001")), qPrintable(completos.values().join(',')));
        // This must come before the subtraction below: an empty set would pass that check without
        // proving anything.
        QVERIFY(!tramos.isEmpty());
        // subtract changes the set in place and leaves what doesn't belong. {1005} becomes empty
        // and passes, while {1001, 1005} leaves 1001, which fails and is printed.
        QVERIFY2(tramos.subtract({QStringLiteral("1005"), QStringLiteral("2001")}).isEmpty(), qPrintable(tramos.values().join(',')));
    }

    void ambosDeshabilitaUnidades()
    {
        Sesion s;
        frmPersonalHorasKmsPactados w;
        w.Cargar();
        w.Servicio[2]->setChecked(true);
        QVERIFY(!w.Entidades[2]->isEnabled());
        w.Servicio[0]->setChecked(true);
        QVERIFY(w.Entidades[2]->isEnabled());
        // Attendants after a driver: the driver combo is emptied and disabled.
        w.Entidades[0]->setChecked(true);
        // A driver is picked first so that there is a text to clear when attendants are chosen.
        w.cmbConductor->setCurrentIndex(0);
        w.Entidades[1]->setChecked(true);
        QVERIFY(w.cmbConductor->currentText().isEmpty() && !w.cmbConductor->isEnabled());
    }
};
ZOLM_PRUEBA(PruebaInformesPersonal)
#include "tst_InformesPersonal.moc"
