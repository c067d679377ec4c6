// The change audit of a company's services: the range takes its last day
// whole (to 23:59), a row's history opens with the departure day first (a
// day of 12 or less names the same service), and the audit is printed.
#include "Pruebas.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTreeWidget>

#include "TableroDePrueba.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "services/tools/frmServiciosHistoriaConsulta.h"
#include "services/reports/frmServiciosInformesControl.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"

namespace {
namespace AuditoriaPrueba {

// Opens the audit without showing it. Fijar hands over the company before Cargar runs, so the
// loading already knows it. The default is code and name together, as the combo shows them, while
// the SQL of these tests filters by the code 'ZOL' alone.
std::unique_ptr<frmServiciosInformesControl> AbrirAuditoria(const QString& empresa = "ZOL Zolm Bus")
{
    auto v = std::make_unique<frmServiciosInformesControl>();
    v->Fijar("Empresa", empresa);
    v->Cargar();
    return v;
}

// A cell that cannot be read comes back as an empty string, so a renamed column makes the
// comparison fail with both values in view instead of ending the run.
QString Dato(const vaSpread* g, const QString& columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, columna, fila).value_or(QString());
}

constexpr const char* kSinAmbiguo = "The demo has no ZOL service on sale on a day from 2 to 12 other than its month";

// A departure whose day and month are both 12 or less and differ: read the
// other way round it names another day.
QStringList ServicioAmbiguo(const SesionTablero& s)
{
    // The three values travel as one text joined with '|' and are split into id, service and
    // departure time. With no matching row there are not three parts, so callers check for a size
    // of 3 before they index. A departure on 05/03 qualifies, while one on 05/05 does not, because
    // it reads the same both ways.
    return s.Valor("SELECT ServicioId || '|' || Servicio || '|' || strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios "
                   "WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Recorrido IS NOT NULL "
                   "AND CAST(strftime('%d', Fecha) AS INT) BETWEEN 2 AND 12 "
                   "AND CAST(strftime('%d', Fecha) AS INT) <> CAST(strftime('%m', Fecha) AS INT) "
                   "ORDER BY Fecha LIMIT 1")
        .split(u'|');
}

// A day past the demo's services, cleared of the demo's changes with the
// day after it, so the changes a test writes there are the only ones.
QDate DiaPropio(SesionTablero& s)
{
    // The day after is cleared too, because the range test writes a change at 00:01 of that day.
    // The DELETE has no company filter, so the day is left empty for every company.
    const QDate dia = RelojSistema::Hoy().addDays(60);
    s.Sql("DELETE FROM ServiciosHistoria WHERE date(Fecha) IN ('" + dia.toString(Qt::ISODate) + "', '"
          + dia.addDays(1).toString(Qt::ISODate) + "')");
    return dia;
}

// "yyyy-MM-dd hh:mm:00" of that day at that time, as the table holds it.
QString En(const QDate& dia, const char* hora) { return dia.toString(Qt::ISODate) + ' ' + QLatin1String(hora) + ":00"; }

} // namespace AuditoriaPrueba
} // namespace

namespace Au = AuditoriaPrueba;

class PruebaAuditoriaCambios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three changes sit on both sides of the range's edges: 00:00 and 23:58 of the day itself,
    // then 00:01 of the next. Searching that single day has to give the first two and leave out
    // the third.
    void elUltimoDiaEntraHastaLas2359()
    {
        SesionTablero s;
        const QStringList sv = Au::ServicioAmbiguo(s);
        QVERIFY2(sv.size() == 3, Au::kSinAmbiguo);
        // Changes on a day of their own: its first minute, its last, and the next day's first.
        const QDate dia = Au::DiaPropio(s);
        // The grid writes dates day first while the table holds them year first, so the same day
        // is needed in both forms.
        const QString visto = dia.toString("dd/MM/yyyy");
        s.Sql("INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario) VALUES "
              "(" + sv[0] + ", '" + Au::En(dia, "00:00") + "', 'CA', 'Calidad al abrir el día', 'SUPERV'), "
              "(" + sv[0] + ", '" + Au::En(dia, "23:58") + "', 'OR', 'Orden al cerrar el día', 'DESPACH'), "
              "(" + sv[0] + ", '" + Au::En(dia.addDays(1), "00:01") + "', 'SV', 'Viandas del día siguiente', 'SUPERV')");
        auto v = Au::AbrirAuditoria();
        v->txtDesde->SetFecha(dia);
        // The button under test fills the end date from the start date. Nothing else sets txtHasta
        // here, so the check that follows proves the copy.
        QTest::mouseClick(v->cmdIgual, Qt::LeftButton);
        QCOMPARE(v->txtHasta->Fecha(), dia);
        v->BuscarCambios();
        // A range ending at 00:00 of its last day would give 1 row, and one running into the next
        // day would give 3. Two rows mean the end lies between 23:58 and 00:01.
        QCOMPARE(v->griControl->MaxRows(), 2);
        QCOMPARE(Au::Dato(v->griControl, "Fecha Cambio", 1), visto + " 00:00");
        QCOMPARE(Au::Dato(v->griControl, "Fecha Cambio", 2), visto + " 23:58");
        // The row was stored with the type 'OR', and the grid shows the description of that type
        // instead of the code.
        QCOMPARE(Au::Dato(v->griControl, "Evento", 2), "Nro. Orden de Salida");
        QCOMPARE(Au::Dato(v->griControl, "Usuario", 2), "DESPACH");
        QCOMPARE(Au::Dato(v->griControl, "Servicio", 2), sv[1]);
        // "Fecha" is the departure of the service, not the moment of the change, which stands in
        // "Fecha Cambio". The departure has to come out day first, as ServicioAmbiguo formats it.
        QCOMPARE(Au::Dato(v->griControl, "Fecha", 2), sv[2]);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // The other company has none of them.
        v->cmbEmpresa->setEditText("RPA");
        v->BuscarCambios();
        // The range is still the single test day, so a change of ZOL wrongly listed here would
        // begin with that date. The loop also passes when the search gives no rows.
        for (int f = 1; f <= v->griControl->MaxRows(); ++f)
            QVERIFY(Au::Dato(v->griControl, "Fecha Cambio", f).startsWith(visto) == false);
    }

    void unaSemanaDeLaDemoYLaHistoriaDeUnaFila()
    {
        SesionTablero s;
        auto v = Au::AbrirAuditoria();
        // The week before today, which the demo's changes fill.
        const QDate desde = RelojSistema::Hoy().addDays(-7), hasta = RelojSistema::Hoy().addDays(-1);
        v->txtDesde->SetFecha(desde);
        v->txtHasta->SetFecha(hasta);
        v->BuscarCambios();
        const int filas = v->griControl->MaxRows();
        // Valor returns text, so the row count is turned into text to compare. The query ends the
        // last day at 23:59, the same end the window must use for the two counts to agree.
        QCOMPARE(QString::number(filas),
                 s.Valor("SELECT count(*) FROM ServiciosHistoria h JOIN Servicios x ON x.ServicioId = h.ServicioId "
                         "WHERE x.Empresa = 'ZOL' AND h.Fecha BETWEEN '" + Au::En(desde, "00:00") + "' AND '"
                         + Au::En(hasta, "23:59") + "'"));
        // Without this, a demo with no changes in that week would satisfy the comparison above
        // with zero on both sides.
        QVERIFY(filas > 20);
        // The history of a row whose departure day and month could be read either way.
        const QStringList sv = Au::ServicioAmbiguo(s);
        QVERIFY2(sv.size() == 3, Au::kSinAmbiguo);
        int fila = 0;
        // Grid rows count from 1, so 0 can stand for "not found yet", and it also ends the loop at
        // the first match.
        for (int f = 1; f <= filas && !fila; ++f)
            if (Au::Dato(v->griControl, "Fecha", f) == sv[2])
                fila = f;
        // The week may hold no change of the ambiguous departure. One is then added two days after
        // the start, well inside the range, and the search is repeated so that the grid lists it.
        if (!fila) {
            s.Sql("INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario) VALUES (" + sv[0] +
                  ", '" + Au::En(desde.addDays(2), "10:00") + "', 'CA', 'Cambio de calidad', 'SUPERV')");
            v->BuscarCambios();
            for (int f = 1; f <= v->griControl->MaxRows() && !fila; ++f)
                if (Au::Dato(v->griControl, "Fecha", f) == sv[2])
                    fila = f;
        }
        QVERIFY(fila > 0);
        // The history button works on the active row, so the row has to be chosen before the
        // click.
        v->griControl->SetActiveCell(1, fila);
        QString fecha, servicio, empresa;
        QStringList marcados;
        // The script is set before the click because the history window opens and closes within
        // it. What the test needs is copied into local variables while that window is open, and
        // compared afterwards.
        Plataforma::GanchoModal::Guionar("frmServiciosHistoriaConsulta", [&](QWidget* w) {
            auto* h = static_cast<frmServiciosHistoriaConsulta*>(w);
            fecha = h->Fecha;
            servicio = h->Servicio;
            empresa = h->Empresa;
            // The viewer underlines the departure it was opened for. Every underlined entry of the
            // tree is gathered, so that a second marked one would show up in the count.
            for (QTreeWidgetItemIterator it(h->SSTree1); *it; ++it)
                if ((*it)->font(0).underline())
                    marcados << (*it)->text(0);
        });
        QTest::mouseClick(v->cmdHistoricoServicios, Qt::LeftButton);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmServiciosHistoriaConsulta"});
        QCOMPARE(empresa, "ZOL");
        QCOMPARE(servicio, sv[1]);
        QCOMPARE(fecha, sv[2]);
        // The viewer found that very departure and marks it.
        QCOMPARE(marcados.size(), 1);
        // The date takes part in the check because a departure read month first would name another
        // day: 05/03 would become the 3rd of May.
        QVERIFY2(marcados[0].contains(sv[1] + " - " + sv[2]), qPrintable(marcados[0]));
    }

    void elInformeImprimeLosCambiosDelRango()
    {
        SesionTablero s;
        FuenteReporteAplicacion fuente(s.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        // The print button reaches the report through this shared pointer, so the control and its
        // data source must be in place before the click.
        FuncionesVarias::FijarControlReportePrincipal(&control);
        const QStringList sv = Au::ServicioAmbiguo(s);
        QVERIFY2(sv.size() == 3, Au::kSinAmbiguo);
        const QDate dia = Au::DiaPropio(s);
        s.Sql("INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario) VALUES "
              "(" + sv[0] + ", '" + Au::En(dia, "23:58") + "', 'OR', 'Orden de salida 17 al cerrar el día', 'DESPACH')");
        auto v = Au::AbrirAuditoria();
        v->txtDesde->SetFecha(dia);
        v->txtHasta->SetFecha(dia);
        v->BuscarCambios();
        QTemporaryDir carpeta;
        QString texto, archivo;
        QStringList formulas;
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [&](QWidget* w) {
            archivo = QFileInfo(control.ReportFileName).fileName();
            // The formulas are copied while the preview is open. Empty slots are skipped, which
            // leaves the ones the window filled in.
            for (int i = 0; i < control.Formulas.Cantidad; ++i)
                if (!control.Formulas[i].isEmpty())
                    formulas << control.Formulas[i];
            auto* dialogo = static_cast<QPrintPreviewDialog*>(w);
            // The format and the file name have to be set before print(), which then writes the
            // preview's pages to a PDF instead of a device. The text is read back at once, while
            // the temporary folder exists.
            dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialogo->printer()->setOutputFileName(carpeta.filePath("auditoria.pdf"));
            dialogo->findChild<QPrintPreviewWidget*>()->print();
            texto = Pruebas::TextoDePdf(carpeta.filePath("auditoria.pdf"));
        });
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        // The registered control is a local of this test, so the shared pointer is cleared while
        // the control still exists. Otherwise it would point to a destroyed object once the test
        // returns.
        FuncionesVarias::FijarControlReportePrincipal(nullptr);
        QCOMPARE(archivo, "ServiciosCambiosEstado.Rpt");
        const QString visto = dia.toString("dd/MM/yyyy");
        // Both ends of the range reach the report as quoted text with the day first. They are
        // equal here because the range is a single day.
        QVERIFY2(formulas.contains("Desde = '" + visto + "'") && formulas.contains("Hasta = '" + visto + "'"),
                 qPrintable(formulas.join('\n')));
        QVERIFY2(texto.contains("Orden de salida 17 al cerrar el día") && texto.contains("DESPACH"), qPrintable(texto));
        // The departure must be printed day first as well, the same form the grid test asks for.
        QVERIFY2(texto.contains(sv[2]), qPrintable(texto));
    }

    void sinBusquedaNoHayHistoriaNiImpresion()
    {
        SesionTablero s;
        auto v = Au::AbrirAuditoria();
        // Before the first search the grid is empty: no lettered columns.
        QCOMPARE(v->griControl->MaxCols(), 0);
        // The spread's own count and the count of the Qt model behind it are checked separately,
        // since the view draws its columns from the model.
        QCOMPARE(v->griControl->model()->columnCount(), 0);
        QTest::mouseClick(v->cmdHistoricoServicios, Qt::LeftButton);
        QTest::mouseClick(v->cmdImprimir, Qt::LeftButton);
        // Each click gives one message, so the same text twice shows that history and printing
        // both stop at the missing search.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"Debe efectuar una búsqueda antes de utilizar esta opción",
                              "Debe efectuar una búsqueda antes de utilizar esta opción"}));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        // No company: the search is refused.
        v->cmbEmpresa->setEditText(QString());
        v->BuscarCambios();
        // The two earlier messages are still in the list, so the last one is the answer to this
        // search.
        QCOMPARE(Pruebas::TextosMostrados().last(), "Debe seleccionar una Empresa");
    }
};

ZOLM_PRUEBA(PruebaAuditoriaCambios)

#include "tst_AuditoriaCambios.moc"
