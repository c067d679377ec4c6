// The planning board's other commands: putting on sale (which counts the
// rows the type-ahead hides), automatic sale and return pairing on a hidden
// row, the models listing with its parameters and quoted formulas on the
// program's report control (and rendered to PDF), and the catalogue, line and
// fare-type windows with the company each gets.

#include <QLabel>
#include <QTemporaryDir>

#include "PlanificacionDePrueba.h"
#include "Usuario.h"
#include "planning/board/frmPlanificacion.h"
#include "platform/ControlReporte.h"
#include "platform/RelojSistema.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/clsGrilla.h"

namespace {

// Opens the board the way a user would: it loads the window, shows it and presses the search
// button, so a test starts with the grid already searched. It needs a PlanificacionDePrueba
// declared before it, and any SQL that changes the data must run first, because the constructor
// does the search.
struct TableroComandos {
    frmPlanificacion w;
    TableroComandos()
    {
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::Pulsar(w.B_Buscar));
    }
    // The window is shown again before each press, and the button is left alone if that fails, so
    // the result covers both steps.
    [[nodiscard]] bool Pulsar(QAbstractButton* b) { return Usuario::Mostrar(&w) && Usuario::Pulsar(b); }
    // The type-ahead leaves no row in sight.
    void OcultarTodo()
    {
        // Column 2 is searched for a text no row is expected to match. The check on 0 proves that
        // nothing is left in view; otherwise the tests on hidden rows would pass without testing
        // them.
        w.objGrilla->SetColumnaBusqueda(2);
        w.objGrilla->SetTextoBusqueda(QStringLiteral("ZZZZ"));
        w.objGrilla->RealizarBusqueda();
        QCOMPARE(w.objGrilla->PrimeraFilaVisible(), 0);
    }
};

} // namespace

// Each test builds its own PlanificacionDePrueba before its window, so the window is destroyed
// first. The message and modal hooks are reached through static calls, so tests clear them before
// comparing what was shown as an exact list.
class PruebaComandosPlanificacion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The active models are looked for in every row, those the type-ahead hides too.
    void ponerALaVentaCuentaLasFilasOcultas()
    {
        PlanificacionDePrueba p;
        TableroComandos t;
        // The row is made active while it can still be seen; hiding comes afterwards.
        t.w.GR_PlaSer->SetActiveCell(2, FilaDe(t.w.GR_PlaSer, "2001"));
        t.OcultarTodo();
        QVariantMap vistas;
        Pruebas::LimpiarGanchos();
        // The script runs while the button press is still in progress. It copies the properties
        // out at once, then reports success through Exito before hiding the window.
        Plataforma::GanchoModal::Guionar("frmServiciosSimulacion", [&](QWidget* s) {
            vistas = {{"Empresa", s->property("Empresa")},
                      {"Hora", s->property("Hora")},
                      {"CodigoTemporada", s->property("CodigoTemporada")}};
            s->setProperty("Exito", true);
            s->hide();
        });
        const int antes = int(p.Llamadas("Modelos_Grilla9").size());
        QVERIFY(t.Pulsar(t.w.B_PonVta));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmServiciosSimulacion"});
        QCOMPARE(vistas.value("Empresa").toString(), t.w.cmbEmpresa->currentText());
        QCOMPARE(vistas.value("Hora").toString(), QString("19:00"));
        // With Exito set to true, the press must lead to exactly one more Modelos_Grilla9 call.
        // Comparing with the count taken before the press leaves out the call made by the opening
        // search.
        QCOMPARE(int(p.Llamadas("Modelos_Grilla9").size()), antes + 1);

        // Automatic sale and return pairing want a row in sight.
        t.OcultarTodo();
        for (QAction* a : {t.w.mnupopAsignarVuelta}) {
            // Cleared on each pass, since the comparison below expects this command's message and
            // no other.
            Pruebas::LimpiarGanchos();
            a->trigger();
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un modelo"});
        }
        Pruebas::LimpiarGanchos();
        QVERIFY(t.Pulsar(t.w.cmdPuestaVentaAutomatica));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar un modelo"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    void sinModelosActivosNoSeSimula()
    {
        PlanificacionDePrueba p;
        p.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Empresa = 'ZOL'");
        TableroComandos t;
        // The grid must still have rows, so the message below comes from their state and not from
        // an empty search.
        QVERIFY(t.w.GR_PlaSer->MaxRows() > 0);
        Pruebas::LimpiarGanchos();
        t.w.mnuPopVenta->trigger();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ningún modelo activo"});
        const auto& box = Plataforma::GanchoMensajes::Mostrados().first();
        QCOMPARE(box.titulo, QString("Error!"));
        QCOMPARE(box.icono, vb::vbCritical);
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // The listing takes the active row's company, the annulled switch and the provinces, and quotes its formulas.
    void elListadoDeModelos_data()
    {
        // Column names and types must match the QFETCH lines of the test that reads them.
        QTest::addColumn<bool>("baja");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<QString>("titulo");
        // The parameters are company, annulled switch, origin and destination. A province that was
        // not chosen is passed as a single space, not as an empty string.
        QTest::newRow("habilitados sin provincias") << false << "" << QStringList{"ZOL", "0", " ", " "}
                                                    << "Titulo = 'Listado de los Modelos Habilitados'";
        // The origin is used in two forms: "BUE Buenos Aires" gives the parameter "BUE", while the
        // fOrigen formula carries the whole text.
        QTest::newRow("anulados desde Buenos Aires") << true << "BUE Buenos Aires" << QStringList{"ZOL", "1", "BUE", " "}
                                                     << "Titulo = 'Listado de los Modelos Anulados'";
    }
    void elListadoDeModelos()
    {
        QFETCH(bool, baja);
        QFETCH(QString, origen);
        QFETCH(QStringList, parametros);
        QFETCH(QString, titulo);
        PlanificacionDePrueba p;
        // The apostrophe is there to test quoting: inside the formula it must come out doubled, as
        // 'O''HARA'.
        p.app.Usuario = QStringLiteral("O'HARA");
        frmPlanificacion w;
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        if (baja)
            QVERIFY(Usuario::Pulsar(w.chkBaja));
        // An empty origin leaves the geographic filters untouched. Otherwise the part before the
        // first space, "BUE", picks the entry.
        if (!origen.isEmpty()) {
            QVERIFY(Usuario::Pulsar(w.cmdFiltrosGeograficos));
            QVERIFY(ElegirCodigo(w.cboRegionOrigen, origen.section(' ', 0, 0)));
        }
        QVERIFY(Usuario::Pulsar(w.B_Buscar));
        QVERIFY(w.GR_PlaSer->MaxRows() > 0);
        QStringList vistos, formulas;
        bool maximizada = false;
        Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
        // The folder is deleted when this object goes out of scope, so the PDF has to be read
        // within this test.
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath("modelos.pdf");
        Pruebas::LimpiarGanchos();
        // Parameters and formulas are copied while the preview is open, because the control's
        // slots are emptied once the run ends.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget* v) {
            maximizada = v->isMaximized();
            for (int i = 0; i < 4; ++i)
                vistos << reporte->StoredProcParam[i];
            // Eight slots are read although seven are filled; the last must be empty, which shows
            // that no extra formula is set.
            for (int i = 0; i < 8; ++i)
                formulas << reporte->Formulas[i];
            // The same run, into a PDF.
            reporte->Destination = Plataforma::ControlReporte::crptToFile;
            reporte->PrintFileName = pdf;
            QCOMPARE(reporte->Ejecutar(), 0);
            // Closing the preview lets the press that opened it return.
            v->close();
        });
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::Pulsar(w.cmdImprimirModelo));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(vistos, parametros);
        QVERIFY(maximizada);
        const QString texto = Pruebas::TextoDePdf(pdf);
        // Strips the formula down to its value: "Titulo = '" takes 10 characters and the closing
        // quote one more. For the enabled models the string has 45 characters, so mid(10, 34)
        // leaves "Listado de los Modelos Habilitados".
        QVERIFY2(texto.contains(titulo.mid(10, titulo.size() - 11)), qPrintable(texto.left(800)));
        QVERIFY(texto.contains(Celda(w.GR_PlaSer, "Emp", w.GR_PlaSer->ActiveRow())));
        // The comparison is by position, so the order of the formulas matters as well as their
        // text. No destination is ever chosen, hence the empty fDestino.
        QCOMPARE(formulas, (QStringList{"Fecha = '" + RelojSistema::Hoy().toString("dd/MM/yyyy") + "'", "Usuario = 'O''HARA'",
                                        "Empresa = '" + Celda(w.GR_PlaSer, "Emp", w.GR_PlaSer->ActiveRow()) + "'", titulo,
                                        "fOrigen = '" + origen + "'", "fDestino = ''", baja ? "Baja = '1'" : "Baja = '0'", ""}));
        // The slots are cleared after the run.
        QCOMPARE(reporte->Formulas[0], QString());
        QCOMPARE(reporte->LastErrorNumber, 0);
    }

    void elListadoYLosCatalogosSinDatos()
    {
        PlanificacionDePrueba p;
        frmPlanificacion w;
        w.Cargar();
        Pruebas::LimpiarGanchos();
        // No search has been made in this window, which is what the message depends on.
        w.mnuPopImprimir->trigger();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe efectuar una búsqueda antes de imprimir"});
        // An empty company is tried on these two buttons; an unknown one, "XYZ", is tried on the
        // next four and gives a different message.
        w.cmbEmpresa->setEditText(QString());
        for (QPushButton* b : {w.cmdLineas, w.cmdTiposTarifa}) {
            Pruebas::LimpiarGanchos();
            b->click();
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar una empresa válida"});
        }
        w.cmbEmpresa->setEditText("XYZ");
        for (QPushButton* b : {w.B_Ruta, w.B_Recorrido, w.B_Calidad, w.B_PonVta}) {
            Pruebas::LimpiarGanchos();
            b->click();
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No ingresó una empresa válida"});
        }
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // Routes get the company's code, the other windows the combo's whole text.
    void losCatalogosRecibenLaEmpresa()
    {
        PlanificacionDePrueba p;
        TableroComandos t;
        const QString texto = t.w.cmbEmpresa->currentText();
        // The text must be longer than the three-letter code, or the checks below could not tell
        // the code from the whole text.
        QVERIFY(texto.size() > 3);
        QMap<QString, QString> empresas;
        QObject* reporte = nullptr;
        // The class name is captured by value because it changes on each pass, while the map and
        // the pointer are captured by reference so the results outlive the scripts.
        for (const char* clase : {"frmRutas", "frmRecorridos", "frmServiciosLineas", "frmTiposTarifas"})
            Plataforma::GanchoModal::Guionar(clase, [&empresas, &reporte, clase](QWidget* v) {
                empresas.insert(clase, v->property("Empresa").toString());
                if (QLatin1String(clase) == QLatin1String("frmTiposTarifas"))
                    reporte = v->property("ObjetoCrystal").value<QObject*>();
                v->close();
            });
        Plataforma::GanchoModal::Guionar("frmCalidades", [](QWidget* v) { v->close(); });
        for (QPushButton* b : {t.w.B_Ruta, t.w.B_Recorrido, t.w.B_Calidad, t.w.cmdLineas, t.w.cmdTiposTarifa})
            QVERIFY(t.Pulsar(b));
        // The windows must open in the order of the presses, once each.
        QCOMPARE(Plataforma::GanchoModal::Abiertas(),
                 (QStringList{"frmRutas", "frmRecorridos", "frmCalidades", "frmServiciosLineas", "frmTiposTarifas"}));
        QCOMPARE(empresas.value("frmRutas"), texto.left(3));
        for (const char* clase : {"frmRecorridos", "frmServiciosLineas", "frmTiposTarifas"})
            QCOMPARE(empresas.value(clase), texto);
        // The fares window prints on the program's report control.
        QCOMPARE(reporte, static_cast<QObject*>(FuncionesVarias::ControlReportePrograma()));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included here, after the full
// class definition.
ZOLM_PRUEBA(PruebaComandosPlanificacion)
#include "tst_ComandosPlanificacion.moc"
