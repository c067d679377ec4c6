// The expiry alarms: marked seen once when the window opens, the search by
// range and solved state, an agency's missing-ticket detail, and the printout's
// parameters and formulas.
#include <QCheckBox>
#include <QPushButton>

#include "Administracion.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "admin/frmAlarmas.h"
#include "admin/frmAlarmasDetalle.h"
#include "platform/ControlReporte.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Reportes.h"

using Administracion::Celda;

// Each test builds its own Cliente and so its own demo database, which lets it change alarms
// without disturbing the others. The type given to the window decides the table behind it: 1
// personnel, 2 units, 0 agencies.
class PruebaAlarmas : public QObject {
    Q_OBJECT

    static void Preparar(frmAlarmas& v, int tipo, const QString& empresa = QStringLiteral("ZOL Zolm Bus"))
    {
        // Must run before the window is loaded or shown. Empresa holds code and name together,
        // "ZOL Zolm Bus", while the tables and the report's first parameter use just "ZOL".
        v.TipoAlarma = tipo;
        v.Empresa = empresa;
        v.Usuario = QStringLiteral("SUPERV");
    }

private Q_SLOTS:
    void abrirMarcaVistasUnaSolaVez_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tabla");
        QTest::newRow("personal") << 1 << "PersonalAlarmas";
        QTest::newRow("unidades") << 2 << "UnidadesAlarmas";
        QTest::newRow("agencias") << 0 << "AgenciasAlarmas";
    }
    void abrirMarcaVistasUnaSolaVez()
    {
        QFETCH(int, tipo);
        QFETCH(QString, tabla);
        Administracion::Cliente c;
        const QString sinVer = "SELECT count(*) FROM " + tabla + " WHERE Empresa = 'ZOL' AND Usuario = 'SUPERV' AND Vista = 0";
        // Without unseen alarms at the start, the check for none left after opening would pass
        // even if nothing had been marked.
        QVERIFY(c.Valor(sinVer).toInt() > 0);
        frmAlarmas v;
        Preparar(v, tipo);
        bool vistasAlAbrir = false;
        int filas = 0;
        // The script has to be registered before MostrarModal, which runs it while the window is
        // open. It stores what it sees in local variables, because a failed QVERIFY inside the
        // lambda would leave only the lambda.
        Plataforma::GanchoModal::Guionar("frmAlarmas", [&](QWidget*) {
            vistasAlAbrir = c.Valor(sinVer) == QLatin1String("0");
            filas = v.grdAlarmas->MaxRows();
            // Puts the alarms back to unseen while the window is open. If the search or the
            // printout marked them again, the count at the end of the test would be 0.
            c.Sql("UPDATE " + tabla + " SET Vista = 0 WHERE Empresa = 'ZOL'");
            v.cmdBuscar->click();
            v.cmdImprimir->click();
        });
        Plataforma::MostrarModal(&v);
        QVERIFY(vistasAlAbrir);
        QVERIFY(filas > 0);
        QCOMPARE(v.windowTitle(), QString("Alarmas - Empresa ZOL Zolm Bus"));
        // Neither the search nor the printout marks again.
        QVERIFY(c.Valor(sinVer).toInt() > 0);
    }

    // The server refuses the marking when the window opens: its message
    // alone, the list loads all the same and nothing is marked seen.
    void unaMarcaRechazadaNoImpideLaLista_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("tabla");
        QTest::newRow("personal") << 1 << "Personal_Alarmas_Marcar_Vistas" << "PersonalAlarmas";
        QTest::newRow("unidades") << 2 << "Unidades_Alarmas_Marcar_Vistas" << "UnidadesAlarmas";
        QTest::newRow("agencias") << 0 << "Agencias_Alarmas_Marcar_Vistas3" << "AgenciasAlarmas";
    }
    void unaMarcaRechazadaNoImpideLaLista()
    {
        QFETCH(int, tipo);
        QFETCH(QString, procedimiento);
        QFETCH(QString, tabla);
        Administracion::Cliente c;
        const QString sinVer = "SELECT count(*) FROM " + tabla + " WHERE Empresa = 'ZOL' AND Vista = 0";
        // The count before opening is the reference: after the refusal it must be the same, not
        // merely above zero.
        const QString antes = c.Valor(sinVer);
        frmAlarmas v;
        Preparar(v, tipo);
        {
            // One refusal counted means the window tried the marking once and did not repeat it.
            RechazoServidor r(procedimiento, "Se interrumpió la conexión con el servidor", RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Mostrar(&v));
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Administracion::Mensajes(), QStringList{"Se interrumpió la conexión con el servidor"});
        QVERIFY(v.isVisible());
        QVERIFY(v.grdAlarmas->MaxRows() > 0);
        QCOMPARE(c.Valor(sinVer), antes);
    }

    // The days typed decide: the range starts at 00:01 of its first day and
    // ends at 23:59 of its last; one day by the equals button; an inverted
    // range finds nothing. Alarms raised on both sides of each edge.
    void losBordesDelRango_data()
    {
        QTest::addColumn<int>("desde");   // days after the first day of the fixture
        QTest::addColumn<int>("hasta");   // -1: the equals button
        QTest::addColumn<QStringList>("halladas");
        // The range runs from D 00:01 to D+2 23:59, so "D 00:00" and "D+3 00:00" fall just
        // outside, while "D+1 00:00" is inside because only the two ends are cut. The expected
        // lists are in text order, as the test sorts what it finds.
        QTest::newRow("tres días") << 0 << 2 << QStringList{"D 00:01", "D 23:59", "D+1 00:00", "D+2 23:59"};
        QTest::newRow("un día, por el botón igual") << 0 << -1 << QStringList{"D 00:01", "D 23:59"};
        // Day D+1 alone is searched from 00:01 to 23:59, and its one alarm is at 00:00, so nothing
        // is found.
        QTest::newRow("un día que sólo tiene su medianoche") << 1 << 1 << QStringList{};
        QTest::newRow("hasta antes que desde") << 2 << 0 << QStringList{};
    }
    void losBordesDelRango()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QStringList, halladas);
        Administracion::Cliente c;
        // The lists are compared whole, so the days used must hold no alarms other than those
        // inserted here; three years back keeps them away from the recent ones.
        const QDate d = RelojSistema::Hoy().addYears(-3);
        // Each pair is a label and the moment the alarm was raised. The label goes into
        // Descripcion and is read back from the "Alarma" column, so a failure names the edge that
        // was missed or wrongly included.
        const QList<QPair<QString, QString>> altas{
            {"D-1 23:59", d.addDays(-1).toString("yyyy-MM-dd") + " 23:59:00"},
            {"D 00:00", d.toString("yyyy-MM-dd") + " 00:00:00"},
            {"D 00:01", d.toString("yyyy-MM-dd") + " 00:01:00"},
            {"D 23:59", d.toString("yyyy-MM-dd") + " 23:59:00"},
            {"D+1 00:00", d.addDays(1).toString("yyyy-MM-dd") + " 00:00:00"},
            {"D+2 23:59", d.addDays(2).toString("yyyy-MM-dd") + " 23:59:00"},
            {"D+3 00:00", d.addDays(3).toString("yyyy-MM-dd") + " 00:00:00"},
        };
        // The due dates run from D+100 to D+106, far from every range searched, so a search that
        // went by Vencimiento instead of Alta would find none of these alarms.
        for (int i = 0; i < altas.size(); ++i)
            c.Sql(QStringLiteral("INSERT INTO PersonalAlarmas (Empresa, Legajo, Tipo, Vencimiento, Descripcion, Alta, Usuario) "
                                 "VALUES ('ZOL', 1001, 'RN', '%1', '%2', '%3', 'SUPERV')")
                      .arg(d.addDays(100 + i).toString("yyyy-MM-dd"), altas[i].first, altas[i].second));
        frmAlarmas v;
        Preparar(v, 1);
        QVERIFY(Usuario::Mostrar(&v));
        // The first date is completed before the second because the equals button copies it into
        // the last date. Tab leaves the field, as a user would after typing.
        QVERIFY(Usuario::EscribirSobre(v.fpFechaDesde, d.addDays(desde).toString("dd/MM/yyyy")));
        QVERIFY(Usuario::Tab());
        if (hasta < 0) {
            QVERIFY(Usuario::Pulsar(v.cmdIgual));
        } else {
            QVERIFY(Usuario::EscribirSobre(v.fpFechaHasta, d.addDays(hasta).toString("dd/MM/yyyy")));
            QVERIFY(Usuario::Tab());
        }
        // Opening the window already runs a search and may show messages; clearing them here
        // leaves those of the search under test.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QStringList vistas;
        for (int f = 1; f <= v.grdAlarmas->MaxRows(); ++f)
            vistas << Celda(v.grdAlarmas, "Alarma", f);
        // The grid's own order is not part of this test.
        vistas.sort();
        QCOMPARE(vistas, halladas);
        QCOMPARE(Administracion::Mensajes(),
                 halladas.isEmpty() ? QStringList{"No hay alarmas para búsqueda solicitada"} : QStringList());
    }

    void laBusquedaPorRangoYEstado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("fecha");
        QTest::newRow("personal") << 1 << "PersonalAlarmas" << "Alta";
        QTest::newRow("unidades") << 2 << "UnidadesAlarmas" << "Alta";
        QTest::newRow("agencias") << 0 << "AgenciasAlarmas" << "Fecha";
    }
    void laBusquedaPorRangoYEstado()
    {
        QFETCH(int, tipo);
        QFETCH(QString, tabla);
        QFETCH(QString, fecha);
        Administracion::Cliente c;
        frmAlarmas v;
        Preparar(v, tipo);
        QVERIFY(v.Cargar());
        const QDate hoy = RelojSistema::Hoy();
        // The same question asked directly of the table, with the range the window is expected to
        // start with: from a year ago at 00:01 to today at 23:59. The dates on screen are not
        // touched before the first comparison, so it checks those defaults too. The %1 takes 0 for
        // pending alarms and 1 for solved ones, and agencies keep their date in Fecha rather than
        // Alta.
        const QString cuenta = "SELECT count(*) FROM " + tabla + " WHERE Empresa = 'ZOL' AND Solucionado = %1 AND " + fecha
                             + " BETWEEN '" + hoy.addYears(-1).toString("yyyy-MM-dd") + " 00:01:00' AND '"
                             + hoy.toString("yyyy-MM-dd") + " 23:59:00'";
        QCOMPARE(v.grdAlarmas->MaxRows(), c.Valor(cuenta.arg(0)).toInt());
        v.chkSolucionado->setChecked(true);
        v.cmdBuscar->click();
        QCOMPARE(v.grdAlarmas->MaxRows(), c.Valor(cuenta.arg(1)).toInt());
        // Keeps the comparison above from passing as 0 against 0.
        QVERIFY(v.grdAlarmas->MaxRows() > 0);
        // One day: the equals button; a day without alarms says so.
        v.fpFechaDesde->SetFecha(RelojSistema::Hoy().addYears(-5));
        v.cmdIgual->click();
        QCOMPARE(v.fpFechaHasta->Fecha(), RelojSistema::Hoy().addYears(-5));
        Pruebas::LimpiarGanchos();
        v.cmdBuscar->click();
        QCOMPARE(v.grdAlarmas->MaxRows(), 0);
        QCOMPARE(Administracion::Mensajes(), QStringList{"No hay alarmas para búsqueda solicitada"});
        // The window is never shown in this test, so isVisible would be false whatever the
        // button's state; isVisibleTo tells whether it would appear along with its window.
        QVERIFY(!v.cmdDetalle->isVisibleTo(&v));
    }

    void elVencimientoSeDestaca()
    {
        Administracion::Cliente c;
        frmAlarmas v;
        Preparar(v, 2);
        QVERIFY(v.Cargar());
        vaSpread* g = v.grdAlarmas;
        QVERIFY(g->MaxRows() > 0);
        // Columns are looked up by header, since their positions depend on what the query returns.
        // 0 stands for not found.
        int fecha = 0, vto = 0, chasis = 0;
        for (int col = 1; col <= g->MaxCols(); ++col) {
            const QString t = g->GetText(col, 0);
            fecha = t == "Fecha" ? col : fecha;
            vto = t == "Fecha Vto" ? col : vto;
            chasis = t == "Chasis" ? col : chasis;
        }
        // Fecha is loaded but kept at zero width, so it must exist in the grid without being seen.
        // For the other two columns the test fixes a minimum width, not an exact one.
        QCOMPARE(g->ColWidth(fecha), 0.0);
        QVERIFY(g->ColWidth(vto) >= 12);
        QVERIFY(g->ColWidth(chasis) >= 18);
        const EstiloCelda e = g->Efectivo(vto, 1);
        QVERIFY(e.fuente.bold());
        QCOMPARE(e.alineacionH, AlineacionH::Centro);
        QCOMPARE(e.fondo, QColor(0xDD, 0xDD, 0xDD));
        QCOMPARE(g->Efectivo(chasis, 1).alineacionH, AlineacionH::Derecha);
    }

    // Only an agency alarm of code 9 has a detail: its missing tickets.
    void elDetalleDeBoletosFaltantes()
    {
        Administracion::Cliente c;
        frmAlarmas v;
        Preparar(v, 0);
        QVERIFY(v.Cargar());
        vaSpread* g = v.grdAlarmas;
        int retiro = 0;
        // Takes the first alarm of the agency. The blank after the code matters: "RET001 " does
        // not match a longer code such as RET0015. The cell holds more than the code, so FilaDe,
        // which wants the whole text, would not find it.
        for (int f = 1; f <= g->MaxRows() && retiro == 0; ++f)
            if (Celda(g, "Agencia", f).startsWith("RET001 "))
                retiro = f;
        const int otra = Administracion::FilaDe(g, "Codigo", "3");
        QVERIFY(retiro > 0 && otra > 0);
        QCOMPARE(Celda(g, "Codigo", retiro), QString("9"));
        bool cancelar = false;
        g->SetActiveCell(1, otra);
        // The signal is sent by hand with the cell being left first and the one being entered
        // second. The button must follow the row entered: hidden for the code 3 alarm, shown for
        // the code 9 one.
        Q_EMIT g->LeaveCell(1, retiro, 1, otra, &cancelar);
        QVERIFY(!v.cmdDetalle->isVisibleTo(&v));
        g->SetActiveCell(1, retiro);
        Q_EMIT g->LeaveCell(1, otra, 1, retiro, &cancelar);
        QVERIFY(v.cmdDetalle->isVisibleTo(&v));
        // Starts at -1 so that a detail window that never opened cannot be taken for one with no
        // tickets.
        int boletos = -1;
        Plataforma::GanchoModal::Guionar("frmAlarmasDetalle", [&](QWidget* w) {
            auto* detalle = static_cast<frmAlarmasDetalle*>(w);
            boletos = detalle->grdAlarmasDetalle->MaxRows();
            QCOMPARE(detalle->Empresa, QString("ZOL Zolm Bus"));
            QCOMPARE(detalle->Agencia, QString("RET001"));
            // Printing twice from the same window checks that the second printout puts its
            // parameter and formula in the same places, with the same values, as the first.
            for (int vez = 0; vez < 2; ++vez) {
                detalle->cmdImprimir->click();
                QCOMPARE(FuncionesVarias::ControlReportePrograma()->StoredProcParam[1], QString("RET001"));
                QCOMPARE(FuncionesVarias::ControlReportePrograma()->Formulas[1], QString("Agencia = 'Agencia: RET001'"));
            }
        });
        v.cmdDetalle->click();
        QCOMPARE(boletos, 3);
        // One preview for each of the two printouts.
        QCOMPARE(Plataforma::GanchoModal::Abiertas().count("QPrintPreviewDialog"), 2);
    }

    void laImpresionLeeLosControlesAlImprimir_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("administradora");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("parametro4");
        QTest::addColumn<QString>("formula5");
        // The fifth parameter depends on the kind of alarm: empty for personnel, a single blank
        // for agencies without an administrator, and "RET" for administrator RET001, whose full
        // code appears only in the formula.
        QTest::newRow("personal") << 1 << "" << "PersonalAlarmas.Rpt" << "" << "";
        QTest::newRow("agencias sin administradora") << 0 << "" << "AgenciasAlarmas.Rpt" << " " << "fAdministradora = ''";
        QTest::newRow("agencias de una administradora") << 0 << "RET001" << "AgenciasAlarmas.Rpt" << "RET"
                                                        << "fAdministradora = 'Adm.: RET001'";
    }
    void laImpresionLeeLosControlesAlImprimir()
    {
        QFETCH(int, tipo);
        QFETCH(QString, administradora);
        QFETCH(QString, archivo);
        Administracion::Cliente c;
        frmAlarmas v;
        Preparar(v, tipo);
        v.AgenciaAdministradora = administradora;
        QVERIFY(v.Cargar());
        // The controls change after loading and no search follows, so the values expected below
        // can only come from reading them at print time.
        v.chkSolucionado->setChecked(true);
        v.fpFechaDesde->SetFecha(QDate(2026, 3, 5));
        v.fpFechaHasta->SetFecha(QDate(2026, 4, 6));
        v.Imprimir();
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        QVERIFY(r->ReportFileName.endsWith(archivo));
        QCOMPARE(r->StoredProcParam[0], QString("ZOL"));
        // The procedure gets month first and the formula day first: 5 March 2026 is "03/05/2026"
        // here and "05/03/2026" in Formulas[2]. Both days used are below 13, so swapping day and
        // month would still give a valid date and only these exact texts reveal it.
        QCOMPARE(r->StoredProcParam[1], QString("03/05/2026 00:01"));
        QCOMPARE(r->StoredProcParam[2], QString("04/06/2026 23:59"));
        QCOMPARE(r->StoredProcParam[3], QString("1"));
        QTEST(r->StoredProcParam[4], "parametro4");
        QCOMPARE(r->Formulas[0], QString("fEmpresa = 'ZOL Zolm Bus'"));
        QCOMPARE(r->Formulas[2], QString("fFechaDesde = '05/03/2026'"));
        QCOMPARE(r->Formulas[4], QString("fTipoDeConsulta = 'Alarmas solucionadas'"));
        QTEST(r->Formulas[5], "formula5");
        QCOMPARE(r->LastErrorNumber, int(Plataforma::ControlReporte::SinError));
    }
};

ZOLM_PRUEBA(PruebaAlarmas)
#include "tst_Alarmas.moc"
