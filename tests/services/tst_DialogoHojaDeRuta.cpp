// The route-sheet print dialog of the layouts 3, 7, 39 and 40: the report
// file, the seven procedure parameters and the formulas of each layout, the
// options of an empty run, the two button bars, and a sheet printed to PDF
// from the demo database.
#include "Pruebas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "AplicacionGuionada.h"
#include "TableroDePrueba.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/fpDoubleSingle.h"
#include "services/tools/frmHojaDeRutaMirn.h"

namespace {

// The dialog loaded for a layout, as the printing routine opens it.
std::unique_ptr<frmHojaDeRutaMirn> DialogoHojaDeRuta(int modelo, bool vacio, const QString& llama = "Trafico")
{
    // The fields are filled before Cargar because the state the tests read straight after it, such
    // as which button bar shows, depends on them. The values are picked to exercise the formulas:
    // the apostrophe in the company has to be doubled, the five characters of the service go to
    // the procedure as "1020", and the date with its time is split into two formulas. Each caller
    // points NEEDED1::Aplicacion at a scripted application first and clears it afterwards.
    auto v = std::make_unique<frmHojaDeRutaMirn>();
    v->Empresa = "ZOLM O'Higgins";
    v->Servicio = "10205";
    v->Fecha = "05/12/2026 07:15";
    v->VacioLinea = vacio;
    v->Llama = llama;
    v->ModeloId = qint16(modelo);
    v->Cargar();
    return v;
}

// Puts the zero-based position in front of each text, so {"a", "b"} becomes {"0: a", "1: b"} and a
// failed comparison of the formulas prints which one differs.
QStringList Numerados(const QStringList& textos)
{
    QStringList salida;
    for (int i = 0; i < textos.size(); ++i)
        salida << QString::number(i) + ": " + textos[i];
    return salida;
}

} // namespace

// Most tests stop at what the dialog prepares: they build it with DialogoHojaDeRuta, never show
// it, and read its fields or the result of ArmarImpresion. Only the last one goes on through the
// report control, with the demo database behind it, as far as the text of a PDF.
class PruebaDialogoHojaDeRuta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The parameters go by position: company, service, departure, then the flags for order by
    // seat, order by stop and settlement of expenses, and a last one that is "0" in each row here.
    // The formulas are compared as exact text and in order, so the two blanks after "Empresa ="
    // count.
    void cadaModeloConSusParametrosYFormulas_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<bool>("vacio");
        QTest::addColumn<bool>("gastos");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<QStringList>("formulas");
        // Layouts 3, 39 and 40 share these unprefixed names and get no formula for the options,
        // which reach them only through the procedure parameters.
        const QStringList comunes = {"Usuario = 'PEREZ'", "Empresa =  'ZOLM O''Higgins'", "Servicio = '10205'",
                                     "FechaSalida = '05/12/2026'", "HoraSalida = '07:15'"};
        const QStringList todas = {"ZOL", "1020", "05/12/2026 07:15", "1", "1", "1", "0"};
        QTest::newRow("3") << 3 << false << true << "HojaRutaGenericaJTN.rpt" << todas << comunes;
        // An empty run keeps the seat flag at "1" while stops and settlement drop to "0", and
        // fVacioLinea is added at the end of the formulas.
        QTest::newRow("39 vacío") << 39 << true << false << "HojaRutaGenericaMultiConductoresW2.rpt"
                                  << QStringList{"ZOL", "1020", "05/12/2026 07:15", "1", "0", "0", "0"}
                                  << (QStringList(comunes) << "fVacioLinea = '1'");
        QTest::newRow("40") << 40 << false << true << "HojaDeRutaMultiConductoresW2.rpt" << todas << comunes;
        // Layout 7 takes the same data under names starting with "f" and also repeats the options
        // as formulas. Both order flags are fixed at '1' here, so only the rows with both boxes
        // ticked can build on this list.
        const QStringList extendidas = {"fUsuario = 'PEREZ'", "fEmpresa =  'ZOLM O''Higgins'", "fServicio = '10205'",
                                        "fFechaSalida = '05/12/2026'", "fHoraSalida = '07:15'", "fOrdenaButacas = '1'",
                                        "fOrdenaParadas = '1'"};
        QTest::newRow("7") << 7 << false << true << "HojaRutaMirn.rpt" << todas
                           << (QStringList(extendidas) << "fRendicionGastos = '1'" << "fTipo = '0'" << "fAnticipo = '1500.5'");
        // Without the settlement the advance still goes.
        QTest::newRow("7 sin gastos") << 7 << false << false << "HojaRutaMirn.rpt"
                                      << QStringList{"ZOL", "1020", "05/12/2026 07:15", "1", "1", "0", "0"}
                                      << (QStringList(extendidas) << "fRendicionGastos = '0'" << "fTipo = '0'"
                                                                  << "fAnticipo = '1500.5'");
        // Written out whole because fOrdenaParadas changes to '0' in the middle of the list. The
        // advance is still sent although its field is hidden in an empty run.
        QTest::newRow("7 vacío") << 7 << true << false << "HojaRutaMirn.rpt"
                                 << QStringList{"ZOL", "1020", "05/12/2026 07:15", "1", "0", "0", "0"}
                                 << QStringList{"fUsuario = 'PEREZ'", "fEmpresa =  'ZOLM O''Higgins'", "fServicio = '10205'",
                                                "fFechaSalida = '05/12/2026'", "fHoraSalida = '07:15'",
                                                "fOrdenaButacas = '1'", "fOrdenaParadas = '0'", "fRendicionGastos = '0'",
                                                "fTipo = '0'", "fAnticipo = '1500.5'", "fVacioLinea = '1'"};
    }
    void cadaModeloConSusParametrosYFormulas()
    {
        QFETCH(int, modelo);
        QFETCH(bool, vacio);
        QFETCH(bool, gastos);
        QFETCH(QString, archivo);
        QFETCH(QStringList, parametros);
        QFETCH(QStringList, formulas);
        AplicacionGuionada g;
        g.app.Usuario = "PEREZ";
        NEEDED1::Aplicacion = &g.app;
        auto v = DialogoHojaDeRuta(modelo, vacio);
        // Only a run with passengers has the box set by the test; an empty run must reach its "0"
        // flags by itself.
        if (!vacio)
            v->chkRendicionGastos->setChecked(gastos);
        v->fpImporte->SetValue("1500.5");
        const frmHojaDeRutaMirn::Impresion impresion = v->ArmarImpresion();
        // Cleared before the first check, because a failing QCOMPARE returns at once and would
        // leave the global pointing at the destroyed g.
        NEEDED1::Aplicacion = nullptr;
        QCOMPARE(frmHojaDeRutaMirn::ArchivoDeModelo(modelo), archivo);
        QCOMPARE(impresion.Parametros, parametros);
        QCOMPARE(Numerados(impresion.Formulas), Numerados(formulas));
        QCOMPARE(v->lblEmpresa->text(), "ZOL");
        // The dialog is never shown, so isVisible would be false for all of these. isVisibleTo
        // tells whether the widget would appear if the dialog did.
        QCOMPARE(v->fraImprimirVacioL->isVisibleTo(v.get()), vacio);
        QCOMPARE(v->fraImpresion->isVisibleTo(v.get()), !vacio);
        QCOMPARE(v->fpImporte->isVisibleTo(v.get()), !vacio && gastos);
        // A value comes back whole from its formula, quotes and all.
        QString nombre, valor;
        // Formula 1 is the company in each layout, whatever its prefix, so one index serves all
        // the rows.
        QVERIFY(Plataforma::ControlReporte::LeerFormula(impresion.Formulas[1], &nombre, &valor));
        QCOMPARE(valor, "ZOLM O'Higgins");
    }

    // An unsupported number yields an empty name, not the file of some other layout.
    void otroModeloNoTieneArchivo() { QCOMPARE(frmHojaDeRutaMirn::ArchivoDeModelo(8), QString()); }

    void losBotonesSegunQuienLlama_data()
    {
        QTest::addColumn<QString>("llama");
        QTest::addColumn<bool>("trafico");
        QTest::newRow("Trafico") << "Trafico" << true;
        // The caller's name is compared with its case: "trafico" gets the same bar as an empty
        // name.
        QTest::newRow("en minúsculas") << "trafico" << false;
        QTest::newRow("vacío") << "" << false;
    }
    void losBotonesSegunQuienLlama()
    {
        QFETCH(QString, llama);
        QFETCH(bool, trafico);
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        auto v = DialogoHojaDeRuta(7, false, llama);
        NEEDED1::Aplicacion = nullptr;
        // Exactly one of the two bars is visible, which is why both are checked against the same
        // flag.
        QCOMPARE(v->SSFrame3->isVisibleTo(v.get()), trafico);
        QCOMPARE(v->panFondo->isVisibleTo(v.get()), !trafico);
        QCOMPARE(v->windowTitle(), "Hoja de Ruta ");
    }

    void sinOpcionesNoImprime()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        Plataforma::ControlReporte control;
        auto v = DialogoHojaDeRuta(7, false);
        v->SetCrystal(&control);
        // Unticking all three leaves nothing to print. One ticked box is enough, as the PDF test
        // shows with the stops box off.
        for (QCheckBox* c : {v->chkOrdenAsientos, v->chkOrdenParada, v->chkRendicionGastos})
            c->setChecked(false);
        v->B_Aceptar->click();
        NEEDED1::Aplicacion = nullptr;
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No seleccionó ninguna forma para Imprimir"});
        // The report name is still empty and no modal window was opened, so the click stopped
        // before touching the control.
        QVERIFY(control.ReportFileName.isEmpty());
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    void laHojaPorTramosSeImprimeEnPdf()
    {
        SesionTablero s;
        s.app.Base = "Zolm";
        FuenteReporteAplicacion fuente(s.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        // The departure is read from the demo, not written here, so the test doesn't depend on the
        // day the data was made for. strftime gives it the day/month/year form the dialog expects.
        const QString salida = s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE Empresa = 'ZOL' "
                                       "AND Servicio = '1001' AND Estado = 'AC' ORDER BY Fecha LIMIT 1");
        frmHojaDeRutaMirn v;
        v.Empresa = "ZOL";
        v.Servicio = "1001";
        v.Fecha = salida;
        v.Llama = "Trafico";
        v.ModeloId = 7;
        v.SetCrystal(&control);
        v.Cargar();
        // Only the order by stop is taken out: it must show as "0" in parameter 4, as "Por
        // paradas: 0" in the heading, and as a missing stops section in the PDF.
        v.chkOrdenParada->setChecked(false);
        v.fpImporte->SetValue("2500");
        // The preview is scripted to do nothing, so the click returns with the control already
        // loaded.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [](QWidget*) {});
        v.B_Aceptar->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"QPrintPreviewDialog"});
        QVERIFY(control.ReportFileName.endsWith("HojaRutaMirn.rpt"));
        QCOMPARE(control.StoredProcParam[4], "0");
        // The same control is sent out again, now to a file: the report, parameters and formulas
        // left by the dialog are reused, and 0 is the result of a run without error.
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = s.programa.filePath("hoja.pdf");
        QCOMPARE(control.SetAction(1), 0);
        const QString texto = Pruebas::TextoDePdf(control.PrintFileName);
        for (const QString& esperado : {QString("Servicio 1001 - Salida ") + salida,
                                        QString("Por asientos: 1 Por paradas: 0 Rendición de gastos: 1 Anticipo $ 2500"),
                                        QString("Usuario: SUPERV"), QString("Recorrido"), QString("Pasajeros por butaca")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1500)));
        QVERIFY(!texto.contains("Pasajeros por parada"));
    }
};
// The .moc file has to be included after the class because Q_OBJECT is used in a .cpp, so moc's
// output isn't compiled by itself.
ZOLM_PRUEBA(PruebaDialogoHojaDeRuta)
#include "tst_DialogoHojaDeRuta.moc"
