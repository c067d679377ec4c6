// The tachograph-card expiry dialog (stamps of several staff members saved
// in one batch, a refused batch kept) and the bus reports: the parameters and
// formulas each print sets, read back from the PDF the report control writes,
// and the rules of "Imprimir &Todo".
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "Flota.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "fleet/Unidades.h"
#include "fleet/frmUbicacionUnidadeslReporte.h"
#include "fleet/frmUnidadesServVentaEstadosReporte.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "fleet/frmUnidadesTacografoVto.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"

namespace {

using Plataforma::ControlReporte;

// Looks a cell up by its column heading, which sits in row 0, so the checks do not depend on
// column order. The match is exact and the first one wins. A heading that is not there gives an
// empty string, which then shows up as a failed comparison with the expected value.
QString Celda(const vaSpread* g, const QString& columna, int fila)
{
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (g->GetText(c, 0) == columna)
            return g->GetText(c, fila);
    return QString();
}

// Days are counted from the program's own clock, so expectations follow whatever day it holds. The
// result is in the display format; Dia(-1) is yesterday. Calls that need another order, such as
// MM/dd/yyyy or yyyy-MM-dd, format the date themselves.
QString Dia(int dias) { return RelojSistema::Hoy().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }

// How many report previews opened since the last clean.
int Vistas() { return int(Plataforma::GanchoModal::Abiertas().count(QStringLiteral("QPrintPreviewDialog"))); }

// The last report run again into a PDF, as pdftotext reads it.
QString TextoDelReporte(const QTemporaryDir& carpeta)
{
    // The report control is shared by the whole program, so it still holds the file, parameters
    // and formulas set by the last print. Changing just the destination reruns that same report,
    // which means a print button has to be clicked first. Destination stays on the file
    // afterwards; a later click that expects a preview relies on the dialog setting it again.
    ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    reporte->Destination = ControlReporte::crptToFile;
    reporte->PrintFileName = carpeta.filePath(QStringLiteral("reporte.pdf"));
    // A non-zero result is a failure. The error goes back in place of the text, so the caller's
    // contains() check fails and prints the cause.
    if (reporte->Ejecutar() != 0)
        return QStringLiteral("falla: ") + reporte->LastErrorString;
    // pdftotext gives "fi" as its ligature.
    return Pruebas::TextoDePdf(reporte->PrintFileName).replace(QChar(0xFB01), QStringLiteral("fi"));
}

} // namespace

// Each test builds its own client and dialog, but the report control and the message and modal
// hooks are shared by the program. Checks on StoredProcParam and Formulas must therefore come
// right after the click that filled them.
class PruebaReportesUnidades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two stamps with different staff members and expiries: each row is
    // saved with its own, its expiry re-formatted for the call; a refused
    // batch undoes every row and keeps the dialog with its changes.
    void tarjetasDeTacografo_data()
    {
        QTest::addColumn<bool>("falla");
        QTest::newRow("se guardan") << false;
        QTest::newRow("el servidor rechaza el lote") << true;
    }
    void tarjetasDeTacografo()
    {
        QFETCH(bool, falla);
        Flota::Cliente c;
        // The second row of the batch refused: the whole batch is undone.
        RechazoServidor rechazo(QStringLiteral("Unidades_TacografoVto_Asi2"), QStringLiteral("Falla de prueba"),
                                RechazoServidor::Forma::Error);
        // Refusals start at the given call. The batch makes two calls, so 2 refuses the second row
        // after the first was accepted, while 3 is never reached and the batch goes through. The
        // object is kept in both cases because it also records the arguments.
        rechazo.DesdeLaLlamada(falla ? 2 : 3);
        frmUnidadesTacografoVto d;
        d.Empresa = QStringLiteral("ZOL Zolm Bus");
        QStringList chasis, legajos, antes;
        bool abierto = false;
        // The script is registered before MostrarModal and runs while the dialog is open, so the
        // lists it fills are read after the modal call returns. A QVERIFY that fails in here
        // leaves just the lambda, not the test function.
        Plataforma::GanchoModal::Guionar("frmUnidadesTacografoVto", [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(&d));
            QCOMPARE(d.windowTitle(), QString("Vencimiento Tarjetas Tacógrafo - ZOL Zolm Bus"));
            // Dates are typed as bare digits, 15/08/2027 as 15082027, and Tab leaves the field
            // before the next step. The limit of 400 days ahead is wide so that the search brings
            // the two rows the batch needs.
            QVERIFY(Usuario::EscribirSobre(d.fpFechaHasta, Dia(400).remove('/')));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::Pulsar(d.cmdBuscar));
            vaSpread* g = d.grdUnidades;
            QVERIFY(g->MaxRows() >= 2);
            QCOMPARE(d.lblItems->text(), QString("%1 Items").arg(g->MaxRows()));
            QVERIFY(d.cmbPersonal->count() >= 2);
            const struct {
                // "fila" is a grid row counted from 1, "personal" a combo position counted from 0.
                // The two stamps differ in person, date and hour, so a value carried over from one
                // row to the other would be noticed.
                int fila, personal;
                const char *fecha, *hora;
            } sellos[] = {{1, 0, "15/08/2027", "10:30"}, {2, 1, "20/09/2027", "08:05"}};
            for (const auto& s : sellos) {
                QVERIFY(Usuario::ClicCelda(g, 1, s.fila));
                QCOMPARE(g->FilaSeleccionada(s.fila), true);
                QVERIFY(Usuario::Elegir(d.cmbPersonal, d.cmbPersonal->itemText(s.personal)));
                QVERIFY(Usuario::Tab());
                // The first seven characters of the entry are the staff number, zeros included.
                // The same text is expected in the grid, in the call to the server and in the
                // stored row.
                legajos << d.cmbPersonal->currentText().left(7);
                QVERIFY(Usuario::EscribirSobre(d.fpVencimientoFecha, QString(s.fecha).remove('/')));
                QVERIFY(Usuario::Tab());
                QVERIFY(Usuario::EscribirSobre(d.fpVencimientoHora, QString(s.hora).remove(':')));
                QVERIFY(Usuario::Tab());
                // Leaving the company as it was keeps the person chosen: nothing is asked.
                Pruebas::LimpiarGanchos();
                QVERIFY(Usuario::Pulsar(d.cmdAplicar));
                QCOMPARE(Pruebas::TextosMostrados(), QStringList());
                QCOMPARE(Celda(g, "Legajo", s.fila), legajos.last());
                QCOMPARE(Celda(g, "Vencimiento", s.fila), QString("%1 %2").arg(s.fecha, s.hora));
                // "1" marks the row as changed and not yet saved. After a refused batch the mark
                // must still be there, or the user's work would no longer count as pending.
                QCOMPARE(Celda(g, "Cambio", s.fila), QString("1"));
                QCOMPARE(Celda(g, "Emp Legajo", s.fila), QString("ZOL"));
                chasis << Celda(g, "Chasis", s.fila).trimmed();
                // The stored expiry is noted before saving, as the reference for the undone batch.
                // The chassis was trimmed first because it is used both in this SQL text and in
                // the comparison with the recorded arguments.
                antes << c.Valor("SELECT VtoTacografo FROM Internos WHERE Chasis = '" + chasis.last() + "'");
            }
            QVERIFY(d.HayCambios());
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(d.cmdAceptar));
            // A dialog still visible after Aceptar means the save was refused. The flag is read
            // here because by the time MostrarModal returns the dialog is closed in both cases.
            abierto = d.isVisible();
            if (abierto) {
                QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Falla de prueba"});
                QCOMPARE(Celda(g, "Cambio", 1), QString("1"));
                QCOMPARE(Celda(g, "Vencimiento", 2), QString("20/09/2027 08:05"));
                // The answer is set before Cancelar is pressed, since the changes are still
                // pending and a question about them has to be answered for the dialog to close.
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(d.cmdCancelar));
            }
        });
        Plataforma::MostrarModal(&d);
        QCOMPARE(abierto, falla);
        QVERIFY(!d.isVisible());
        const QList<QStringList> llamadas = rechazo.Argumentos();
        // Two calls are expected in both cases: the refused one is recorded as well.
        QCOMPARE(llamadas.size(), 2);
        // The expiry changes order on its way to the server: 15/08/2027 10:30 in the grid becomes
        // 08/15/2027 10:30 in the call. The two company arguments differ too: the dialog's full
        // text comes first, the staff member's bare code near the end.
        QCOMPARE(llamadas[0], QStringList({"ZOL Zolm Bus", chasis[0], "08/15/2027 10:30", "SUPERV", "ZOL", legajos[0]}));
        QCOMPARE(llamadas[1], QStringList({"ZOL Zolm Bus", chasis[1], "09/20/2027 08:05", "SUPERV", "ZOL", legajos[1]}));
        QVERIFY(legajos[0] != legajos[1]);
        const QString vto0 = c.Valor("SELECT VtoTacografo FROM Internos WHERE Chasis = '" + chasis[0] + "'");
        const QString vto1 = c.Valor("SELECT VtoTacografo FROM Internos WHERE Chasis = '" + chasis[1] + "'");
        if (falla) {
            // The server had accepted the first row before it refused the second, so finding its
            // old value shows that the batch was rolled back and not merely stopped.
            QCOMPARE(vto0, antes[0]);
            QCOMPARE(vto1, antes[1]);
        } else {
            QCOMPARE(vto0, QString("2027-08-15 10:30:00"));
            QCOMPARE(vto1, QString("2027-09-20 08:05:00"));
            // The number is padded to seven digits in the query so that it can be compared with
            // the text taken from the combo.
            QCOMPARE(c.Valor("SELECT printf('%07d', Legajo) FROM UnidadesTacografos WHERE Chasis = '" + chasis[1] + "'"),
                     legajos[1]);
        }
    }

    // The expiry list: its two parameters and four formulas, a quote in the
    // company text kept in the printed header.
    void reporteDeTacografos()
    {
        Flota::Cliente c;
        QTemporaryDir carpeta;
        frmUnidadesTacografoVto d;
        d.Empresa = QStringLiteral("ZOL Zolm D'Bus");
        QVERIFY(d.Cargar());
        d.fpFechaHasta->SetValue(Dia(60));
        d.cmdImprimir->click();
        QCOMPARE(Vistas(), 1);
        ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        // The limit has two forms: month first for the procedure, day first in the heading the
        // user reads. Both end at 23:59, so cards that expire during the last day are included.
        const QString limite = RelojSistema::Hoy().addDays(60).toString("MM/dd/yyyy") + " 23:59";
        QCOMPARE(r->StoredProcParam[0], QString("ZOL"));
        QCOMPARE(r->StoredProcParam[1], limite);
        // Formula text stands between single quotes, so a quote inside it has to be doubled; the
        // PDF checked below shows it single again.
        QCOMPARE(r->Formulas[0], QString("fEmpresa='ZOL Zolm D''Bus'"));
        QCOMPARE(r->Formulas[1], "fBusqueda='Unidades con vencimiento de tarjeta de tacógrafo hasta el " + Dia(60) + " 23:59'");
        QCOMPARE(r->Formulas[3], QString("fUsuario='SUPERV'"));
        // Picks the bus with the earliest expiry under the same limit as the report: day 60 plus
        // 23 hours and 59 minutes, leaving out the state 'Baja'. Its number must then appear in
        // the printed text, which shows that the parameters really reached the data.
        const QString interno = c.Valor(
            "SELECT Interno FROM Internos WHERE Empresa = 'ZOL' AND Estado <> 'Baja' AND VtoTacografo <= datetime("
            + Pruebas::HoySql(60) + ", '+23 hours', '+59 minutes') ORDER BY VtoTacografo LIMIT 1");
        const QString texto = TextoDelReporte(carpeta);
        for (const QString& esperado :
             {QString("Vencimiento de Tarjetas de Tacógrafo"), QString("Empresa: ZOL Zolm D'Bus"),
              "Unidades con vencimiento de tarjeta de tacógrafo hasta el " + Dia(60) + " 23:59", QString("por SUPERV"),
              interno})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1200)));

        // With the date emptied the print is refused. Just the message hook is cleared, so the
        // preview count still holds the first print, and finding it at 1 afterwards means that
        // nothing else opened.
        d.fpFechaHasta->SetFecha(QDate());
        Plataforma::GanchoMensajes::Limpiar();
        d.cmdImprimir->click();
        QCOMPARE(Flota::Cajas(), QStringList({"Debe seleccionar una fecha válida|Atención"}));
        QCOMPARE(Vistas(), 1);
    }

    // The location report: all service companies send a single blank and
    // empty quotes; the view chooses the file and the title; the day goes as
    // dd/mm/yyyy with its first and last minute; an agency's quote survives.
    void reporteDeUbicacion_data()
    {
        QTest::addColumn<bool>("todas");
        QTest::addColumn<int>("muestra");
        QTest::newRow("una empresa, origen") << false << 0;
        QTest::newRow("todas, destino") << true << 1;
    }
    void reporteDeUbicacion()
    {
        QFETCH(bool, todas);
        QFETCH(int, muestra);
        Flota::Cliente c;
        // The agency has to exist before Cargar, or findText would not find it in the combo later.
        // The doubled quote is SQL escaping; the stored name is Tráfico D'Elía.
        c.servidor.EjecutarSql(
            "INSERT INTO Agencias (Agencia, Nombre, Empresa, Parada, EsTrafico) VALUES ('DEL001', 'Tráfico D''Elía', 'ZOL', 101, 'S')");
        QTemporaryDir carpeta;
        frmUbicacionUnidadeslReporte d;
        d.AgenciaTrafico = QStringLiteral("COR001 Tráfico Córdoba");
        QVERIFY(d.Cargar());
        QCOMPARE(d.cboCabeceradeTrafico->currentText().left(6), QString("COR001"));
        // Cargar preselected the head from AgenciaTrafico. It is emptied here, which is why the
        // third parameter is expected empty further down.
        d.cboCabeceradeTrafico->setEditText(QString());
        d.cmbAgenciasTrafico->setCurrentIndex(d.cmbAgenciasTrafico->findText("DEL001", Qt::MatchStartsWith));
        QCOMPARE(d.cmbAgenciasTrafico->currentText(), QString("DEL001 Tráfico D'Elía"));
        if (todas)
            d.chkTodasEmpresa->setChecked(true);
        // Position 0 is the view by origin and 1 the view by destination; the expected title and
        // report file are chosen by the same number.
        d.Muestra[muestra]->click();
        d.cmdImprimir->click();
        QCOMPARE(Vistas(), 1);
        ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        const QString titulo = muestra == 1
                                   ? QString("Ubicación de Unidades Por Paradas de Agencias de Tráfico según Destino")
                                   : QString("Ubicación de Unidades Por Paradas de Agencias de Tráfico según Origen");
        QVERIFY(r->ReportFileName.endsWith(muestra == 1 ? "Unidades_UbicacionAgenciaTraficoDestino.rpt"
                                                        : "Unidades_UbicacionAgenciaTraficoOrigen.rpt"));
        QCOMPARE(r->StoredProcParam[0], todas ? QString(" ") : QString("ZOL"));
        QCOMPARE(r->StoredProcParam[1], QString("DEL001"));
        QCOMPARE(r->StoredProcParam[2], QString());
        // This report takes the day first, unlike the expiry list, whose procedure gets the month
        // first. The range is the whole of today, from 00:00 to 23:59.
        QCOMPARE(r->StoredProcParam[3], Dia(0) + " 00:00");
        QCOMPARE(r->StoredProcParam[4], Dia(0) + " 23:59");
        QCOMPARE(r->Formulas[0], todas ? QString("fEmpresa =  ''") : QString("fEmpresa =  'ZOL Zolm Bus'"));
        QCOMPARE(r->Formulas[3], QString("fAgenciaTrafico = 'DEL001 Tráfico D''Elía'"));
        QCOMPARE(r->Formulas[6], "fTitulo = '" + titulo + "'");
        QVERIFY(r->Formulas[4].isEmpty() && r->Formulas[5].isEmpty());
        const QString texto = TextoDelReporte(carpeta);
        for (const QString& esperado :
             {titulo, QString("Agencia de tráfico: DEL001 Tráfico D'Elía"),
              "Desde el " + Dia(0) + " 00:00 hasta el " + Dia(0) + " 23:59", QString("Servicios")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1200)));
    }

    // The two reports and their union: three blanks for "Todas", dates as
    // year-month-day, at most 31 days and never backwards.
    void reportesPorServiciosYEstados_data()
    {
        QTest::addColumn<int>("hasta");         // days from today of "Hasta" ("Desde" is today)
        QTest::addColumn<bool>("todasServicio");
        QTest::addColumn<QString>("caja");      // empty: it prints
        QTest::newRow("una empresa, 30 días") << 30 << false << "";
        QTest::newRow("todas, 7 días") << 7 << true << "";
        // The limit is on the difference between the two dates: today plus 30 prints, today plus
        // 31 is refused.
        QTest::newRow("31 días") << 31 << false << "El rango de fechas debe ser menor a 31 días.";
        QTest::newRow("al revés") << -1 << false << "El rango de fechas está mal definido";
    }
    void reportesPorServiciosYEstados()
    {
        QFETCH(int, hasta);
        QFETCH(bool, todasServicio);
        QFETCH(QString, caja);
        Flota::Cliente c;
        QTemporaryDir carpeta;
        frmUnidadesServVentaEstadosReporte d;
        d.Empresa = QStringLiteral("ZOL Zolm Bus");
        QVERIFY(d.Cargar());
        // The boxes are, in order, all service companies, all bus companies and all traffic heads.
        // The last one starts ticked with the head left empty, so the second report can be asked
        // for without choosing a head.
        QVERIFY(d.chkTodas[2]->isChecked());
        QVERIFY(d.cboCabeceraTrafico->currentText().isEmpty());
        d.TE_fec_hasta->SetValue(Dia(hasta));
        d.chkTodas[0]->setChecked(todasServicio);
        d.cmdImprimirServiciosEnVenta->click();
        if (!caja.isEmpty()) {
            QCOMPARE(Flota::Cajas(), QStringList({caja + '|' + Plataforma::TituloAplicacion()}));
            QCOMPARE(Vistas(), 0);
            return;
        }
        QCOMPARE(Vistas(), 1);
        ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        QVERIFY(r->ReportFileName.endsWith("ReporteDeUnidadesPorServicioEnVenta.rpt"));
        // Here "Todas" travels as three blanks, while the location report sends a single one; the
        // comparison is exact, so the two are not interchangeable.
        QCOMPARE(r->StoredProcParam[0], todasServicio ? QString("   ") : QString("ZOL"));
        QCOMPARE(r->StoredProcParam[1], RelojSistema::Hoy().toString("yyyy-MM-dd") + " 00:00");
        QCOMPARE(r->StoredProcParam[2], RelojSistema::Hoy().addDays(hasta).toString("yyyy-MM-dd") + " 23:59");
        QVERIFY(r->Formulas[0].isEmpty());
        QString texto = TextoDelReporte(carpeta);
        QVERIFY2(texto.contains("Unidades por Servicio en Venta") && texto.contains("ZOL - Zolm Bus"), qPrintable(texto.left(800)));
        // RPA is the other company of the test data: its lines must appear when all are asked for
        // and be absent when ZOL alone was chosen.
        QCOMPARE(texto.contains("RPA - "), todasServicio);

        d.chkTodas[1]->setChecked(true);
        // The second report reuses the same control, so its parameters overwrite those of the
        // first. The preview count goes on from 1 to 2.
        d.cmdImprimirEstadoDeUnidades->click();
        QCOMPARE(Vistas(), 2);
        QVERIFY(r->ReportFileName.endsWith("ReporteDeEstadoDeUnidades.rpt"));
        QCOMPARE(r->StoredProcParam[0], QString("   "));
        QCOMPARE(r->StoredProcParam[1], QString("   "));
        texto = TextoDelReporte(carpeta);
        QVERIFY2(texto.contains("Estado de Unidades") && texto.contains("RPA - ") && texto.contains("Taller"),
                 qPrintable(texto.left(800)));
    }

    // "Imprimir &Todo": the union prints when either report has rows; neither
    // is refused; a missing choice is told and nothing prints.
    void imprimirTodo_data()
    {
        QTest::addColumn<bool>("conServicios");
        QTest::addColumn<bool>("conEstados");
        QTest::addColumn<bool>("sinEmpresaUnidad");
        QTest::addColumn<QString>("caja");
        QTest::newRow("los dos") << true << true << false << "";
        QTest::newRow("sólo estados") << false << true << false << "";
        QTest::newRow("sólo servicios") << true << false << false << "";
        QTest::newRow("ninguno") << false << false << false << "No se encontraron resultados.";
        QTest::newRow("falta la empresa de las unidades")
            << true << true << true << "Seleccione una empresa de servicio válida.";
    }
    void imprimirTodo()
    {
        QFETCH(bool, conServicios);
        QFETCH(bool, conEstados);
        QFETCH(bool, sinEmpresaUnidad);
        QFETCH(QString, caja);
        Flota::Cliente c;
        QTemporaryDir carpeta;
        frmUnidadesServVentaEstadosReporte d;
        QVERIFY(d.Cargar());
        if (!conServicios) {
            // A range far in the future leaves the services half without rows. It spans four days,
            // well inside the 31-day limit, so what is tested is the lack of results and not a
            // refused range.
            d.Te_fec_desde->SetValue("01/01/2040");
            d.TE_fec_hasta->SetValue("05/01/2040");
        }
        if (!conEstados) {
            // A head of the other company: its buses are none of this one's.
            d.chkTodas[2]->setChecked(false);
            d.cboCabeceraTrafico->setCurrentIndex(d.cboCabeceraTrafico->findText("BBL001", Qt::MatchStartsWith));
            QVERIFY(d.cboCabeceraTrafico->currentText().startsWith("BBL001"));
        }
        if (sinEmpresaUnidad)
            d.cboEmpresaUnidad->setEditText(QString());
        ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        // The control outlives each test, so a file name left by an earlier print would still be
        // there. Clearing it first lets the refused cases prove that no report was even prepared.
        r->ReportFileName.clear();
        d.cmdImprimirReportes->click();
        if (!caja.isEmpty()) {
            QCOMPARE(Flota::Cajas(), QStringList({caja + '|' + Plataforma::TituloAplicacion()}));
            QCOMPARE(Vistas(), 0);
            QVERIFY(r->ReportFileName.isEmpty());
            return;
        }
        QVERIFY(Flota::Cajas().isEmpty());
        QCOMPARE(Vistas(), 1);
        QVERIFY(r->ReportFileName.endsWith("ReporteUnificado.rpt"));
        // The union takes both sets of parameters in one list: position 0 is the service company,
        // 3 the bus company and 4 the traffic head, with three blanks when all heads are wanted.
        QCOMPARE(r->StoredProcParam[0], QString("ZOL"));
        QCOMPARE(r->StoredProcParam[3], QString("ZOL"));
        QCOMPARE(r->StoredProcParam[4], conEstados ? QString("   ") : QString("BBL001"));
        const QString texto = TextoDelReporte(carpeta);
        // The section titles inside the union are written in lower case, unlike the titles of the
        // separate reports, and contains() tells the two apart. A half without rows must leave out
        // its title as well.
        QCOMPARE(texto.contains("Unidades por servicio en venta"), conServicios);
        QCOMPARE(texto.contains("Estado de unidades"), conEstados);
    }
};

ZOLM_PRUEBA(PruebaReportesUnidades)
#include "tst_ReportesUnidades.moc"
