// The boarded-versus-sold report: the labels of the range, the option that
// waits for the next search, the demo company's services with the boarded
// mark, and the report's parameters and formulas with or without a search.
#include "Pruebas.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "EmbarquesDePrueba.h"
#include "Usuario.h"
#include "passengers/boarding/frmServiciosInformesEmbarcados.h"
#include "platform/ControlReporte.h"

namespace {

// Sets what the window needs before Cargar and stops there: each test calls Cargar itself, so it
// can still set other members first, as the report test does with oCrystalReport. The range
// arrives as text, day first with a time, such as "05/03/2024 00:00".
struct Informe {
    frmServiciosInformesEmbarcados v;
    explicit Informe(const QString& desde, const QString& hasta)
    {
        v.Empresa = "ZOL";
        v.DescEmpresa = "Zolm Viajes";
        v.FechaDesde = desde;
        v.FechaHaste = hasta;
    }
};

// Finds a column by its heading, held in row 0, so the checks don't depend on the column order.
// Columns count from 1 and -1 means the heading is absent.
int Columna(const vaSpread* g, const QString& encabezado)
{
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (g->GetText(c, 0).trimmed() == encabezado)
            return c;
    return -1;
}

} // namespace

class PruebaInformeEmbarcados : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void losProcesadosDelRangoConSuMarca()
    {
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        const QDateTime salida = s.Salida(servicio);
        Informe i(salida.toString("dd/MM/yyyy") + " 00:00", salida.toString("dd/MM/yyyy") + " 23:59");
        frmServiciosInformesEmbarcados& v = i.v;
        // The grid stays empty after Cargar and showing the window; rows come with cmdBuscar. The
        // labels show the date without the time that came in FechaDesde and FechaHaste.
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QCOMPARE(v.windowTitle(), "Informe de embarcados");
        QCOMPARE(v.lblFechaDesde->text(), salida.toString("dd/MM/yyyy"));
        QCOMPARE(v.lblFechaHasta->text(), salida.toString("dd/MM/yyyy"));
        QVERIFY(v.optImforme[0]->isChecked());
        QCOMPARE(v.grdInformeEmbarcados->MaxRows(), 0);
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        vaSpread* g = v.grdInformeEmbarcados;
        // Only the service whose list was saved, with its counts and the boarded picture.
        QCOMPARE(g->MaxRows(), 1);
        QCOMPARE(g->GetText(Columna(g, "Servicio"), 1), servicio.Codigo);
        // The expected count is read from the table rather than written here, so it follows
        // whatever ConLista saved.
        QCOMPARE(g->GetText(Columna(g, "Emb"), 1),
                 s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id));
        QVERIFY(!g->Efectivo(Columna(g, "Est"), 1).imagen.isNull());
        QCOMPARE(g->ColsFrozen(), Columna(g, "Fecha Servicio"));
        // The option waits for the next search.
        QVERIFY(Usuario::Pulsar(v.optImforme[1]));
        QCOMPARE(v.OpcionInforme, 1);
        QCOMPARE(g->MaxRows(), 1);
        QVERIFY(Usuario::PulsarConLetra(v.cmdBuscar));
        // Without this the loop below would pass on an empty grid and prove nothing about the rows
        // of the second option.
        QVERIFY(g->MaxRows() >= 1);
        for (int fila = 1; fila <= g->MaxRows(); ++fila) {
            QVERIFY(g->GetText(Columna(g, "Servicio"), fila) != servicio.Codigo);
            QVERIFY(g->Efectivo(Columna(g, "Est"), fila).imagen.isNull());
        }
    }

    void elInformeLlevaElRangoDosVeces_data()
    {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QString>("consulta");
        // -1 leaves the option buttons untouched, so the report must take the default, option 0,
        // which it names "Procesados".
        QTest::newRow("sin buscar") << -1 << "Procesados";
        QTest::newRow("no procesados") << 1 << "No Procesados";
        QTest::newRow("todos") << 2 << "Todos";
    }
    void elInformeLlevaElRangoDosVeces()
    {
        QFETCH(int, opcion);
        QFETCH(QString, consulta);
        SesionEmbarque s;
        s.app.Base = "Zolm";
        const auto servicio = s.ConLista();
        const QString dia = s.Salida(servicio).toString("dd/MM/yyyy");
        Informe i(dia + " 00:00", dia + " 23:59");
        frmServiciosInformesEmbarcados& v = i.v;
        FuenteReporteObservada fuente(s.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        // Printing goes to a PDF file so that its text can be read back below.
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = s.programa.filePath("informe.pdf");
        v.oCrystalReport = QVariant::fromValue<QObject*>(&control);
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        // No case presses cmdBuscar: the option is enough for the report, unlike the grid, which
        // needs a search.
        if (opcion >= 0)
            QVERIFY(Usuario::Pulsar(v.optImforme[opcion]));
        QVERIFY(Usuario::Pulsar(v.cmdImprimir));
        QCOMPARE(control.LastErrorNumber, 0);
        const QString texto = Pruebas::TextoDePdf(control.PrintFileName);
        // The same day is written two ways: the printed heading keeps the day first, while the
        // procedure receives the month first. 05/03/2024 in the text is 03/05/2024 in the call.
        const QString desde = s.Salida(servicio).toString("MM/dd/yyyy") + " 00:00";
        for (const QString& esperado : {QString("Informe de Embarcados"), QString("Empresa: Zolm Viajes"),
                                        "Salidas del " + dia + " 00:00 al " + dia + " 23:59",
                                        "Servicios: " + consulta, QString("Usuario: SUPERV")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1500)));
        // The service's list was saved, so it belongs among the processed ones, the default
        // option; under "No Procesados" it would not appear.
        if (opcion < 0)
            QVERIFY2(texto.contains(servicio.Codigo), qPrintable(texto.left(1500)));
        // The procedure's parameters: the range reformatted for the call, the option as a number.
        QCOMPARE(fuente.Llamadas, QStringList{"Servicios_Embarcados_Grilla|ZOL|" + desde + "|" +
                                              s.Salida(servicio).toString("MM/dd/yyyy") + " 23:59|" +
                                              QString::number(std::max(opcion, 0))});
        // The slots are cleared after the run.
        QCOMPARE(control.StoredProcParam[0], QString());
        QCOMPARE(control.Formulas[0], QString());
    }
};
ZOLM_PRUEBA(PruebaInformeEmbarcados)

#include "tst_InformeEmbarcados.moc"
